/*
 * Supplies the level map's list with one row per chapter and changes the number of rows. The
 * chapters give the content, while the records in DataSourceMgr cap the count that can be typed
 * in.
 */
#include "meta/levelmap/ChangeItemHeightDemoScript.h"

#include "meta/levelmap/DataSourceMgr.h"
#include "meta/levelmap/ListItem8.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"

Node* ChangeItemHeightDemoScript::OnGetItemByIndex(ListView& list, int index) {
  const std::vector<LevelMap>& chapters = ui().gameMap->levelMaps;
  // A row needs both a record and a chapter: with 10 records and 8 chapters, index 8 yields null.
  if (!DataSourceMgr::Instance().GetItemDataByIndex(index) || index >= std::ssize(chapters)) return nullptr;
  Node& row = list.takeRow(rowTemplate);
  row.get<ListItem8>()->SetItemData(index, chapters[static_cast<std::size_t>(index)]);
  return &row;
}

void ChangeItemHeightDemoScript::setItemCount(int count) {
  // The row callback is bound once, on the first call; later calls only change the count.
  if (listView->bound()) listView->setCount(count);
  else listView->bind(count, std::bind_front(&ChangeItemHeightDemoScript::OnGetItemByIndex, this));
}

void ChangeItemHeightDemoScript::OnJumpBtnClicked(std::string_view row) {
  if (const auto index = engine::parseInt(row)) listView->jumpTo(*index);
}

void ChangeItemHeightDemoScript::OnAddItemBtnClicked(std::string_view added) {
  // Added in 64 bits, so a large typed number cannot overflow before it is clamped.
  if (const auto more = engine::parseInt(added))
    setCountWithinRecords(std::int64_t{listView->count()} + *more);
}

void ChangeItemHeightDemoScript::OnSetItemCountBtnClicked(std::string_view count) {
  if (const auto rows = engine::parseInt(count)) setCountWithinRecords(*rows);
}

// With 30 records, 50 becomes 30 and -5 becomes 0.
void ChangeItemHeightDemoScript::setCountWithinRecords(std::int64_t count) {
  setItemCount(
      static_cast<int>(std::clamp<std::int64_t>(count, 0, DataSourceMgr::Instance().TotalItemCount())));
}
