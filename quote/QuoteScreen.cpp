/*
 * Builds a quotation on the screen, clears it away again, and handles the screen's opening and
 * closing. `layOut` takes a level apart and borrows words, blanks, underlines and plates from the
 * pool; the last three share the blank's index. `beginPlay` then makes the first open blank
 * current. `ClearGameFiled` gives the pieces back and must run before another `layOut`, which only
 * appends to the lists.
 */
#include "quote/QuoteScreen.h"

#include "classic/wheel/WordPreview.h"
#include "foundation/GameUser.h"
#include "quote/UIQuoteBg.h"
#include "quote/pieces/IrregularGridLayout.h"
#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/Lettering.h"
#include "quote/pieces/QuoteAnswer.h"
#include "quote/pieces/QuoteWordPool.h"
#include "quote/pieces/UnderLine.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

bool QuoteScreen::IsLevelOutBorder() { return user().quoteLevelProcess >= user().quoteUnlockLevelCount; }

void QuoteScreen::awake() {
  UIDialog::awake();
  touchBase->RegistTouchFunc(
      [this](int, TouchBase::TouchBaseType type, Vec3 pixel) { OnTouched(type, pixel); });
  nextBtn->onClick.add([this] {
    // The first press uses up the offer, so further presses do nothing until `GametoVictoryEvent`
    // makes it again.
    if (std::exchange(nextOffered_, false)) GoNextLevel();
  });
}

void QuoteScreen::update() {
  timeSpace += world().time.delta;
  if (timeSpace > 1) {
    timeSpace = 0;
    ++quotePlayTime;
  }
  touchBase->InvokeUpdate(world().time.delta);
}

void QuoteScreen::BeforeShow() {
  ui().UIStack.pushOnce(stackName_);
  ui().uIQuoteBg->Show();
  // The opening begins only late in the frame; until then the screen would show as it was left.
  PlayAnim(OPEN_ANIM_NAME);
}

void QuoteScreen::BeforeClose() { ui().uIQuoteBg->Close(); }

void QuoteScreen::AfterClose() {
  ui().UIStack.remove(stackName_);
  ui().uITop->comeBack();
}

void QuoteScreen::vanish() {
  // `BeforeClose` is left out because it would close the backdrop.
  setActive(false);
  AfterClose();
}

void QuoteScreen::beginVisit() {
  UITop& top = *ui().uITop;
  top.refreshColor(top.shopColor.at(UITop::quoteColor));
  timeSpace = 0;
  quoteTips = user().GetGameDataCatch("QuoteTip");
  quoteWrong = user().GetGameDataCatch("QuoteWrong");
  quotePlayTime = user().GetGameDataCatch("QuotePlay");
}

void QuoteScreen::layOut(const QuoteLevelData& level, float plateAlpha) {
  // This comes first: the words, the plates and the victory panel are all filled from the parsed
  // quotation.
  quote_ = TextAnalysis(level);
  layOutWords();
  layOutPlates();
  fillVictoryPanel();
  plateCircle->setActive(true);
  plateCircle->color = Color::white(plateAlpha);
  preview->TipLetter->color = touchPoint->color = quoteColor;
}

void QuoteScreen::layOutWords() {
  QuoteWordPool& pool = *ui().QuotePool;
  Node& page = quoteWordContainer->node();
  for (const auto& [word, clings] : quote_.flow) {
    if (word.empty()) {
      // The list's size before the append is the new blank's index, so blanks are numbered in
      // reading order. A playable quotation has as many places as blanks, which keeps `at` in
      // range.
      const int index = static_cast<int>(_curAnswerItems.size());
      QuoteAnswer& blank = *_curAnswerItems.emplace_back(&pool.GetQuoteAnswer(page));
      blank.InitSelf(index, quote_.blanks.at(index).answer);
      quoteWordContainer->AddItem(blank.node());
    } else {
      Text& text = *_curWordItems.emplace_back(&pool.GetQuoteWord(page));
      setWord(text, word);
      quoteWordContainer->AddItem(text.node(), clings);
    }
  }
  // Only now has the page stopped growing.
  for (const QuoteAnswer* blank : _curAnswerItems)
    _underLines.emplace_back(&pool.GetUnderline(*underLineFather))
        ->InitSelf(blank->node().position(), blank->node().sizeDelta.x);
}

void QuoteScreen::layOutPlates() {
  for (const Quotation::Blank& blank : quote_.blanks) {
    LetterPlate& plate = *letterPlates.emplace_back(&ui().QuotePool->GetLetterPlate(*letterPlateFather));
    plate.InitSelf(blank.letters, {quoteColor, Color::black(), Color::white()});
    plate.SetLettersPos();
    // The plates wait hidden until `SetCurLetterPlate` shows the one whose blank becomes current.
    plate.setActive(false);
  }
}

void QuoteScreen::beginPlay() {
  // With no current blank the switch takes effect at once, so the loop below can already spare the
  // new current plate. If every blank is covered, the index is -1, the switch returns early and no
  // plate is spared.
  SwitchCurBlank(firstOpenBlank());
  for (LetterPlate* plate : letterPlates)
    if (plate != currentPlate()) plate->LettertoZero();
}

int QuoteScreen::firstOpenBlank() const {
  for (int index = 0; index < std::ssize(_curAnswerItems); ++index)
    if (!_curAnswerItems[index]->isCovered()) return index;
  return -1;
}

void QuoteScreen::ClearGameFiled() {
  QuoteWordPool& pool = *ui().QuotePool;
  // The swipe drops the plate's letters before they go back to the pool.
  swipe_.use({});
  // The exchange empties the member list before the loop starts, so the screen no longer lists a
  // piece that the pool has taken back.
  for (QuoteAnswer* blank : std::exchange(_curAnswerItems, {})) pool.RecycleQuoteAnswer(*blank);
  for (Text* word : std::exchange(_curWordItems, {})) pool.RecycleQuoteWord(*word);
  for (UnderLine* line : std::exchange(_underLines, {})) pool.RecycleUnderline(*line);
  for (LetterPlate* plate : std::exchange(letterPlates, {})) {
    plate->RecycleLetters();
    pool.RecycleLetterPlate(*plate);
  }
  plateCircle->setActive(false);
  touchPoint->setActive(false);
  preview->show({});
  quoteWordContainer->RecoverySelf();
  quote_ = {};
  // This makes `currentPlate` null, so the next level's first switch does not try to pack up a
  // plate that is gone.
  _blankIndex = -1;
  gameState = QuoteGameState::NOTREADY;
}
