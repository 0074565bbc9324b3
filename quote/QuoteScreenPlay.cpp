/*
 * Carries a swipe from the finger to a filled blank. While the state is PLAY, moves gather
 * letters, and the release checks the word against the current blank's answer. A right word pauses
 * input, notes where its letters stand in the preview and calls `onRightAnswer`; `flyAnswerIn`
 * then moves copies of them into the blank and covers it. `SwitchCurBlank` swaps the plates and
 * sets the state back to PLAY.
 */
#include "classic/wheel/WordPreview.h"
#include "foundation/GameMusic.h"
#include "quote/QuoteScreen.h"
#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/Lettering.h"
#include "quote/pieces/QuoteAnswer.h"
#include "quote/pieces/QuoteWordPool.h"
#include "quote/pieces/UnderLine.h"
#include "shell/UIControl.h"

using enum QuoteGameState;

bool QuoteScreen::takesSwipes() const { return gameState == PLAY && ui().UIStack.isTop(stackName_); }

void QuoteScreen::OnTouched(TouchBase::TouchBaseType type, Vec2 pixel) {
  // Only the start of a press can make it count, and later phases can only take that away. A
  // finger put down during a pause therefore stays ignored until it is lifted and put down again.
  if (type == TouchBase::TouchBegan) pressCounts_ = takesSwipes() && !touchBase->beganUnderCover();
  // A dialog that keeps no name on the stack may come up over the letters too.
  else pressCounts_ = pressCounts_ && !touchBase->beganUnderCover();
  if (!pressCounts_ || !takesSwipes()) {
    // Letters held when another screen came up are let go: their word was not meant for it.
    if (type == TouchBase::TouchFinished) letGo();
    return;
  }
  const Vec3 finger = ui().quoteCanvas->screenToWorld(pixel);
  touchPoint->node().setPosition(finger);
  if (type == TouchBase::TouchMove) HoldTouch(finger);
  if (type == TouchBase::TouchFinished) EndTouch();
  touchPoint->setActive(swipe_.trailing());
}

void QuoteScreen::HoldTouch(Vec2 finger) {
  if (!swipe_.HoldTouch(finger)) return;
  preview->TipAni->setTrigger("Idle");
  UpdateTipLetter();
}

void QuoteScreen::UpdateTipLetter() { preview->show(swipe_.touchText()); }

void QuoteScreen::EndTouch() {
  // A release with no letters selected is not an answer, so it does not count as a wrong one.
  if (swipe_.letterNum() > 0) FindAnswer(swipe_.EndTouch());
}

void QuoteScreen::letGo() {
  if (swipe_.letterNum() == 0) return;
  swipe_.EndTouch();
  UpdateTipLetter();
  touchPoint->setActive(false);
}

void QuoteScreen::FindAnswer(const std::string& word) {
  // Upper and lower case count as the same. A wrong word returns before the pause below.
  if (engine::toLower(word) != engine::toLower(quote_.blanks.at(_blankIndex).answer)) {
    preview->TipAni->setTrigger("Wrong");
    playSound(GameMusic::WORD_INVALID);
    return onWrongAnswer();
  }
  gameState = PAUSE;
  playSound(GameMusic::WORD_VALID);
  // The places are measured on the preview's text, so this must come before that text is cleared.
  SetSelectTxtCharPos();
  preview->tipLetterText->text.clear();
  preview->TipAni->setTrigger("Fade");
  onRightAnswer();
}

void QuoteScreen::SetSelectTxtCharPos() {
  const Text& shown = *preview->tipLetterText;
  selection_.clear();
  // The size is read before the letter is added, so the first letter gets place 0 and the next
  // place 1.
  for (const std::string& letter : GetListFromString(engine::toLower(shown.text)))
    selection_.push_back({letter, GetPosAtText(shown, selection_.size())});
}

void QuoteScreen::flyAnswerIn(Callback landed) {
  // The blank must stay current during the flight, since both the targets and the cover go by
  // `_blankIndex`. `landed` runs last, when it may switch to another blank.
  startRoutine(DoTextFly([this, landed] {
    currentBlank().CoverSelf();
    for (Text* letter : std::exchange(flyTextItemList, {})) ui().QuotePool->RecycleFlyText(*letter);
    landed();
  }));
}

Routine QuoteScreen::DoTextFly(Callback landed) {
  for (std::size_t place = 0; place < selection_.size(); ++place) {
    // One letter starts per frame and each flies for the same time, so the last to start ends the
    // flight and reports for all.
    co_await endOfFrame();
    Text& letter = *flyTextItemList.emplace_back(&ui().QuotePool->GetFlyTxt(*flyTextFather));
    letter.text = selection_[place].letter;
    Node& flier = letter.node();
    flier.setPosition(selection_[place].start);
    tween::sequence(flier).append(tween::scale(flier, 1.15f, 0.15f)).append(tween::scale(flier, 0.6f, 0.35f));
    const bool last = place + 1 == selection_.size();
    tween::move(flier, GetPosAtText(*currentBlank().answerTxt, place), 0.4f).onComplete([last, landed] {
      if (last) landed();
      playSound(GameMusic::LETTER_FALL);
    });
  }
}

void QuoteScreen::SwitchCurBlank(int index) {
  if (index == _blankIndex) return;
  gameState = PAUSE;
  LetterPlate* const old = currentPlate();
  if (!old) return SetCurLetterPlate(index, true);
  playSound(GameMusic::attaboy);
  // The index changes only after the old plate is packed up, so until then `currentPlate` still
  // gives the old one. The pause keeps swipes out meanwhile.
  old->PackUp([this, old, index] {
    old->setActive(false);
    SetCurLetterPlate(index, false);
  });
}

void QuoteScreen::SetCurLetterPlate(int index, bool isInit) {
  _blankIndex = index;
  LetterPlate& plate = *currentPlate();
  plate.setActive(true);
  // The swipe needs the new plate's letters and reach before PLAY lets touches in again.
  swipe_.use(plate.gameLetters);
  swipe_.rules.maxFingerDis = LetterPlate::reachFor(plate.letterCount());
  touchPoint->node().sizeDelta = Vec2{LetterPlate::CalucatorTextLength(plate.letterCount())};
  SetUnderLineShake(index);
  if (isInit) gameState = PLAY;
  else plate.Bloom([this] { gameState = PLAY; });
}

void QuoteScreen::SetUnderLineShake(int index) {
  // An index of -1 matches no line, so all of them go quiet.
  for (int blank = 0; UnderLine * line : _underLines) {
    if (blank++ == index) line->Shake();
    else line->Quite();
  }
}
