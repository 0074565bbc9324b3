#pragma once

#include <string>
#include <vector>

#include "shell/StackedDialog.h"

class ExtraItem;

/// Lists the extra words found in the level. Show it first, then `Init` it.
class UIExtraWords : public StackedDialog {
 public:
  /// Of one page: three columns of five words.
  static constexpr Vec2 pageSize{1160, 506};

  UIExtraWords() : StackedDialog("UIExtraWords") {}

  Button* btnClose = nullptr;
  ScrollView* scrollRect = nullptr;
  Node* contentRect = nullptr;
  Node* emptyNote = nullptr;  ///< Stands in for the list while it has no word.
  Node* infoListPool = nullptr;
  Template<ExtraItem> info;

  void Init(const std::vector<std::string>& words);
  void btnCloseShow();
  /// The place of the word with that index, from the middle of the content's upper edge.
  static Vec2 caluateParentPos(int index);

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void AfterClose() override;

 private:
  void clearPool();

  std::vector<ExtraItem*> infoTraList;
};
