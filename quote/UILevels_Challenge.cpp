/*
 * Sizes and fills the chapter list. The list, the jump button and the recount after an unlock take
 * their length from `rowCount`, so they agree on which row is last. Opening sends the top bar
 * away, and closing brings it back.
 */
#include "quote/UILevels_Challenge.h"

#include "foundation/GameMusic.h"
#include "meta/home/UIHome.h"
#include "quote/Chapters.h"
#include "quote/ListItem19.h"
#include "quote/UIQuoteGame.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

// With 3 chapters unlocked and more to come this gives 4, and row 3 is the locked one. Once all
// are unlocked there is no extra row.
int rowCount() { return user().quoteUnlockChapterCount + (chapters::allUnlocked() ? 0 : 1); }

}  // namespace

void UILevels_Challenge::awake() {
  StackedDialog::awake();
  exitBtn->onClick.add([this] { ExitClick(); });
  goBottomBtn->onClick.add([this] { GoBottomClick(); });
}

void UILevels_Challenge::update() { goBottomBtn->setActive(!listView->shownRow(rowCount() - 1)); }

void UILevels_Challenge::InitListView() { listView->bind(rowCount(), OnGetItemByIndex); }

void UILevels_Challenge::recountRows() { listView->setCount(rowCount(), true); }

Node* UILevels_Challenge::OnGetItemByIndex(ListView& list, int index) {
  if (index < 0 || index >= user().quoteLevelsAllChapterCount) return nullptr;
  Node& row = list.takeRow(rowTemplate);
  row.get<ListItem19>()->SetItemData(index);
  return &row;
}

void UILevels_Challenge::BeforeShow() {
  StackedDialog::BeforeShow();
  UITop& top = *ui().uITop;
  top.goAway();
  top.refreshColor(top.shopColor.at(UITop::quoteColor));
  // Counted anew, since a restored backup may have brought other chapters.
  listView->setCount(rowCount());
}

void UILevels_Challenge::AfterClose() {
  StackedDialog::AfterClose();
  ui().uITop->comeBack();
}

void UILevels_Challenge::ExitClick() {
  playSound(GameMusic::BTN_CLICK);
  // With no level in play there is nothing to go back to, so closing leads home; otherwise the
  // level is simply uncovered again.
  if (ui().uiQuoteGame->gameState == QuoteGameState::NOTREADY) {
    afterCloseCallback = [this] {
      ui().uIHome->Show();
      afterCloseCallback = {};
    };
  }
  Close();
}

void UILevels_Challenge::GoBottomClick() { listView->jumpTo(rowCount() - 1); }
