/*
 * Runs the guided level: lays out the tutorial quotation, finds where the answer's letters lie,
 * and loops a finger over them. The loop has no end of its own; `stopGuide` ends it through
 * `guide_` and clears away its tweens. Winning raises the record and leaves the choice of what
 * comes next to `UIQuoteGame`.
 */
#include "quote/UIQuoteTutorial.h"

#include <algorithm>

#include "classic/wheel/GameLetter.h"
#include "engine/device/Log.h"
#include "foundation/GameUser.h"
#include "quote/UIQuoteGame.h"
#include "quote/pieces/LetterPlate.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

Routine UIQuoteTutorial::DoInitTutorail() {
  while (!GameFieldObj->activeSelf()) co_await nextFrame();
  co_await nextFrame();
  ClearGameFiled();
  InitGameField();
}

void UIQuoteTutorial::InitGameField() {
  beginVisit();
  layOut(ui().quoteTutorialDatas.at(0), 1);
  levelText->text = "TUTORIAL";
  victoryLevelText->text = "TUTORIAL COMPLETE";
  nextLevelText->text = "QUOTE 2";
  beginPlay();
  ui().uITop->goAway();
  SetGuideLetters(quotation().blanks.front().answer);
  // Three lines join four points, so with fewer letters found there is no guide.
  if (guideLetters.size() > lineCount) guide_ = startRoutine(SetGuideLineandFinger());
}

// Letters missing from the plate are left out, and a repeated letter gives the place of its first
// match each time.
void UIQuoteTutorial::SetGuideLetters(const std::string& answer) {
  const std::vector<GameLetter*>& plate = currentPlate()->gameLetters;
  const auto textOf = [](const GameLetter* letter) { return letter->TipLetter->text; };
  guideLetters.clear();
  for (const std::string& wanted : GetListFromString(engine::toUpper(answer)))
    if (const auto found = std::ranges::find(plate, wanted, textOf); found != plate.end())
      guideLetters.push_back((*found)->node().localPosition());
}

Routine UIQuoteTutorial::SetGuideLineandFinger() {
  co_await seconds(0.2f);
  tween::fade(*guideMask, 0.8f, 0.8f).onComplete([this] { tween::scale(*guideWindow, 1, 0.2f); });
  layOutGuideLines();
  guideObj->setActive(true);
  while (true) co_await DoFingerGo();
}

void UIQuoteTutorial::layOutGuideLines() {
  constexpr float thickness = 16;
  for (std::size_t leg = 0; leg < lineCount; ++leg) {
    // Each line starts at one letter and ends at the next: a way of (30, 40) makes it 50 long.
    const Vec2 way{guideLetters[leg + 1] - guideLetters[leg]};
    Node& line = *lineGuides[leg];
    line.setLocalPosition(guideLetters[leg]);
    line.rotation.z = engine::angleOf(way);
    line.sizeDelta = {glm::length(way), thickness};
    line.setActive(false);
  }
  emptyGuideLines();
}

// One round of 3.8 s: a wait of 0.8 s, then three legs of 1 s. Each leg waits as long as its
// tweens run, so a line is full when the finger turns to the next.
Routine UIQuoteTutorial::DoFingerGo() {
  constexpr float legTime = 1;
  co_await seconds(0.8f);
  finger->setLocalPosition(guideLetters.front());
  finger->setActive(true);
  for (Node* line : lineGuides) line->setActive(true);
  for (std::size_t leg = 0; leg < lineCount; ++leg) {
    tween::moveLocal(*finger, guideLetters[leg + 1], legTime);
    tween::fill(*lineGuideFill[leg], 1, legTime);
    co_await seconds(legTime);
  }
  finger->setActive(false);
  emptyGuideLines();
  engine::log::info("The quote guide's finger starts again");
}

void UIQuoteTutorial::emptyGuideLines() {
  for (Image* fill : lineGuideFill) {
    // A fill still running would write over the zero.
    tween::kill(*fill);
    fill->fillAmount = 0;
  }
}

void UIQuoteTutorial::stopGuide() {
  // First, or the loop could start new tweens after the old ones are killed.
  guide_.stop();
  // A quick win comes while the mask and the window are still on their way in.
  tween::kill(*guideMask);
  tween::kill(*guideWindow);
  tween::kill(*finger);
  emptyGuideLines();
  tween::fade(*guideMask, 0, 0.1f);
  tween::scale(*guideWindow, 0, 0.1f);
  finger->setActive(false);
  guideObj->setActive(false);
}

void UIQuoteTutorial::GameWin() {
  reportVictory();
  user().curInLevel = ++user().quoteLevelProcess;
  stopGuide();
  user().quotePassLevel(false);
  flyAnswerIn([this] {
    enterVictory();
    // No coins fly here to trigger this on landing, so it is done directly.
    SetAnimTrigger("CloseBeforeVictory");
  });
}

void UIQuoteTutorial::InitNextGame() {
  vanish();
  ui().uiQuoteGame->InitNextGame();
}
