/*
 * Holds a list of generated records and edits it, either at once or, for refreshing and loading
 * more, after a delay that stands for a request. The lookups return pointers into the vector, so
 * these must not be kept across a call that adds, inserts or removes records.
 */
#include "meta/levelmap/DataSourceMgr.h"

namespace {

constexpr float requestSeconds = 1;

}  // namespace

ItemData* DataSourceMgr::GetItemDataByIndex(int index) {
  return holds(index) ? &mItemDataList[static_cast<std::size_t>(index)] : nullptr;
}

ItemData* DataSourceMgr::GetItemDataById(int id) {
  const auto found = std::ranges::find(mItemDataList, id, &ItemData::mId);
  return found == mItemDataList.end() ? nullptr : &*found;
}

void DataSourceMgr::SetDataTotalCount(int count) {
  mItemDataList.clear();
  append(count);
}

void DataSourceMgr::append(int count) {
  // Zero or a negative count adds nothing, so SetDataTotalCount(0) just empties the list.
  for (; count > 0; --count) {
    // Taken from the size before the insertion: on a list of 5, the new record gets id 5 and the
    // name Item5.
    const int id = TotalItemCount();
    mItemDataList.push_back({.mId = id,
                             .mName = fmt::format("Item{}", id),
                             .mFileSize = world().random.range(20, 999),
                             .mDesc = fmt::format("Item Desc For Item {}", id),
                             .mStarCount = world().random.range(0, 6)});
  }
  // The count to which the next refresh rebuilds the list.
  mTotalDataCount = TotalItemCount();
}

void DataSourceMgr::RequestRefreshDataList(Callback onFinished) {
  // Drops a refresh still waiting, so repeated requests within the second end in one rebuild and
  // only the last callback is notified.
  refreshing_.kill();
  refreshing_ = tween::after(*this, requestSeconds, [this, onFinished] {
    SetDataTotalCount(mTotalDataCount);
    notify(onFinished);
  });
}

void DataSourceMgr::RequestLoadMoreDataList(Callback onFinished) {
  // Has its own handle, so loading more does not cancel a waiting refresh.
  loading_.kill();
  loading_ = tween::after(*this, requestSeconds, [this, onFinished] {
    append(mLoadMoreCount);
    notify(onFinished);
  });
}

void DataSourceMgr::ExchangeData(int first, int second) {
  if (holds(first) && holds(second)) std::swap(*GetItemDataByIndex(first), *GetItemDataByIndex(second));
}

void DataSourceMgr::RemoveData(int index) {
  if (holds(index)) mItemDataList.erase(mItemDataList.begin() + index);
}

void DataSourceMgr::InsertData(int index, ItemData data) {
  // The size itself is allowed and appends: with 5 records, 5 is accepted and 6 ignored.
  if (holds(index) || index == TotalItemCount())
    mItemDataList.insert(mItemDataList.begin() + index, std::move(data));
}

void DataSourceMgr::setAllChecked(bool checked) {
  for (ItemData& item : mItemDataList) item.mChecked = checked;
}

bool DataSourceMgr::DeleteAllCheckedItem() {
  // erase_if returns the number removed, so the result is false when nothing was checked.
  return std::erase_if(mItemDataList, [](const ItemData& item) { return item.mChecked; }) > 0;
}
