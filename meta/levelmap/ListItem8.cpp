/*
 * Fills a chapter's row with its colours, texts and section tiles, and answers a press on a tile.
 * The press reaches OnExpandBtnClicked, which settles whether the row opens, closes or just
 * changes section, then starts the resize and fills the level buttons. The pressed section is kept
 * in the map and shared by the rows, so setPageIdnex has to run before those last two steps, which
 * read it.
 */
#include "meta/levelmap/ListItem8.h"

#include "foundation/GameUser.h"
#include "meta/levelmap/DataSourceMgr.h"
#include "meta/levelmap/ListItem10.h"
#include "meta/levelmap/ListItem9.h"
#include "meta/levelmap/UILevel.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"

namespace {

UILevel& map() { return *ui().uILevel; }

// Pairs compare the chapter first. With the player at chapter 3, section 1, both (2, 5) and (3, 1)
// are reached, but (3, 2) is not.
bool isReached(int chapter, int section) {
  return std::pair{chapter, section} <= std::pair{user().levelPage, user().levelPageItemIndex};
}

}  // namespace

void ListItem8::SetItemData(int index, const LevelMap& chapter) {
  mItemDataIndex = index;
  node().name = fmt::format("chapter{}", index + 1);
  const bool locked = index == UILevel::masterRow && user().levelProcress < UILevel::masterLevel;
  masterLock->setActive(locked);
  masterList->setActive(!locked);
  mIsExpand = false;
  node().sizeDelta.y = UILevel::collapsedHeight;
  carryHeading();
  setChildCount(chapter);

  mBackImage->gradient = Image::Gradient{chapter.leftColor, chapter.rightColor, true};
  mNameText->text = chapter.Title;
  mDescText->text = fmt::format("Levels{} - {}", chapter.minLevel, chapter.maxLevel);
  CompleteGold->setActive(user().levelPage > index);
  for (std::size_t k = 0; k < listItem9s.size(); ++k) {
    // at() throws when the chapter has fewer sections than the row has tiles; hidden tiles count
    // too.
    const LevelMap::Section& section = chapter.sections.at(k);
    listItem9s[k]->loadInit(section.thumbnail, section.title, isReached(index, static_cast<int>(k)));
  }
}

// There is one heading for the whole map. A recycled row that still carries it into another
// chapter hides it, or it would show above the wrong one.
void ListItem8::carryHeading() {
  Node& heading = *map().LevelTitleName;
  if (mItemDataIndex == 0) {
    heading.setActive(true);
    heading.setParent(node(), Keep::Local);
    heading.setLocalPosition(Vec3{0});
  } else if (heading.parent() == &node()) {
    heading.setActive(false);
  }
}

void ListItem8::setChildCount(const LevelMap& chapter) {
  for (std::size_t k = 0; k < listItem9s.size(); ++k) {
    const bool exists = k < chapter.ContentView.size();
    listItem9s[k]->setActive(exists);
    if (exists) listItem9s[k]->setChild(chapter.ContentView[k], static_cast<int>(k));
  }
}

void ListItem8::OnExpandBtnClicked(int levels, int section) {
  if (!DataSourceMgr::Instance().GetItemDataByIndex(mItemDataIndex)) return;
  // The map may still take this row for the expanded one after it has been filled anew, so ask the row too.
  const bool switchesSection = mIsExpand && map().Paged == mItemDataIndex && map().pageRoot != section;
  // With section 1 open, a press on section 2 keeps the row open and only changes the levels; a
  // second press on section 2 closes it.
  if (!switchesSection) setExpanded(!mIsExpand);
  map().setPageIdnex(mItemDataIndex, levels, section);
  Ani_OnExpandChanged();
  RefreshChildState();
}

void ListItem8::setExpanded(bool expanded) {
  mIsExpand = expanded;
  if (ItemData* record = DataSourceMgr::Instance().GetItemDataByIndex(mItemDataIndex))
    record->mIsExpand = expanded;
}

void ListItem8::Ani_OnExpandChanged() {
  if (mIsExpand) return map().Ani_ChangeExpand_Open(*this);
  map().Ani_ChangeExpand_Close(*this);
  for (ListItem9* tile : listItem9s) tile->chooseState->setActive(false);
}

void ListItem8::RefreshChildState() {
  // This is the case right after the first row closes, because the map then forgets the section at
  // once.
  if (map().pageRoot == -1) return;
  GameMap& catalogue = *ui().gameMap;
  int number = catalogue.certainRadomPage(mItemDataIndex, map().pageRoot);
  for (ListItem10* button : listItem10s) {
    // Level numbers count from 1, the catalogue from 0. Past its last level the filling stops, and
    // the remaining buttons stay as they were.
    const GameLevel* level = catalogue.GetGameLevelWithIndex(number - 1);
    if (!level) return;
    button->Init(level->answerString, number++);
  }
}
