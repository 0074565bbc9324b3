#pragma once

#include "foundation/Engine.h"

/// Feeds the level map's list with chapter rows.
class ChangeItemHeightDemoScript : public Component {
 public:
  static constexpr const char* rowTemplate = "ItemLevelSeries";

  ListView* listView = nullptr;

  Node* OnGetItemByIndex(ListView& list, int index);
  /// Fills the rows in view anew, and keeps the scroll position.
  void setItemCount(int count);

  // These take a number as it was typed, and ignore any other text.
  void OnJumpBtnClicked(std::string_view row);
  void OnAddItemBtnClicked(std::string_view added);
  void OnSetItemCountBtnClicked(std::string_view count);

 private:
  void setCountWithinRecords(std::int64_t count);
};
