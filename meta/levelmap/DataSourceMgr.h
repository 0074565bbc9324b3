#pragma once

#include "foundation/Singleton.h"

/// What is remembered of one row of a list.
struct ItemData {
  int mId = 0;
  std::string mName;
  int mFileSize = 0;
  std::string mDesc;
  int mStarCount = 0;
  bool mChecked = false;
  bool mIsExpand = false;
};

/// The records behind the rows of the level map and of the title list. Edits outside the list are ignored.
class DataSourceMgr : public Singleton<DataSourceMgr> {
 public:
  int mLoadMoreCount = 59;

  explicit DataSourceMgr(int totalDataCount = 10000) { SetDataTotalCount(totalDataCount); }

  int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
  /// Null when there is no such record.
  ItemData* GetItemDataByIndex(int index);
  ItemData* GetItemDataById(int id);

  /// Makes the records anew.
  void SetDataTotalCount(int count);
  /// A second from now, these make the records anew, or add `mLoadMoreCount` more, and call back.
  void RequestRefreshDataList(Callback onFinished);
  void RequestLoadMoreDataList(Callback onFinished);
  void ExchangeData(int first, int second);
  void RemoveData(int index);
  void InsertData(int index, ItemData data);
  void CheckAllItem() { setAllChecked(true); }
  void UnCheckAllItem() { setAllChecked(false); }
  /// True when there was any.
  bool DeleteAllCheckedItem();

 private:
  bool holds(int index) const { return index >= 0 && index < TotalItemCount(); }
  void append(int count);
  void setAllChecked(bool checked);

  std::vector<ItemData> mItemDataList;
  int mTotalDataCount = 0;
  Tween refreshing_;
  Tween loading_;
};
