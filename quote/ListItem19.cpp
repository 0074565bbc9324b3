/*
 * Fills one row of the chapter list, locked or unlocked, and takes the list's title along with the
 * first chapter's row.
 */
#include "quote/ListItem19.h"

#include "quote/Chapters.h"
#include "quote/ListItem20.h"
#include "quote/UILevels_Challenge.h"
#include "quote/UIQuoteGame.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

constexpr Vec2 firstRowSize{1320, 325};
constexpr Vec2 rowSize{1320, 650};
constexpr int levelsInLine = 4;
constexpr float lineOffset = 130;

}  // namespace

void ListItem19::SetItemData(int chapter) {
  const bool unlocked = chapter < user().quoteUnlockChapterCount;
  const bool first = chapter == 0;
  unLockContent->setActive(unlocked);
  lockContent->setActive(!unlocked);
  lockText->text = fmt::format("Solve level {} to unlock more", chapters::nextUnlock());
  node().sizeDelta = first ? firstRowSize : rowSize;
  carryTitle(first);

  // Each place gets its level, even in the lower line that the first chapter hides. With 8 levels
  // in a chapter, chapter 2 starts at 2 * 8 - 4 = 12, so its fifth place holds level 16.
  for (int place = 0; ListItem20 * item : items) {
    const bool upper = place < levelsInLine;
    item->setActive(upper || !first);
    item->node().anchoredPosition.y = first ? 0 : upper ? lineOffset : -lineOffset;
    item->Init(chapters::firstLevelOf(chapter) + place++);
  }
}

void ListItem19::carryTitle(bool first) {
  Node& title = *ui().uILevels_Challenge->title;
  if (first) {
    title.setParent(node(), Keep::Local);
    title.anchoredPosition = {0, 150};
  }
  // A row that took the title for the first chapter hides it when given another one. A row that
  // does not hold the title leaves it alone.
  if (title.parent() == &node()) title.setActive(first);
}

void ListItem19::GotoClassic() {
  ui().uILevels_Challenge->Close();
  // The classic level is about to need the letters.
  ui().uiQuoteGame->ClearGameFiled();
  ui().uiQuoteGame->Close();
  ui().uITop->comeBack();
  UIQuoteGame::startClassicGame("quote_level_page");
}
