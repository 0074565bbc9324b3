#pragma once

#include <string>
#include <vector>

#include "shell/StackedDialog.h"

class DicScrollRect;
class UIDictionaryDot;
class UIDictionaryItem;

/// Shows words with their definitions, one to a page. Show it first, then `Init` it.
class UIDictionary : public StackedDialog {
 public:
  enum class Turn { Previous, Stay, Next };

  static constexpr Vec2 pageSize{1000, 1100};

  UIDictionary() : StackedDialog("uIDictionary") {}

  Button* btnClose = nullptr;
  Button* btnUp = nullptr;    ///< To the next page.
  Button* btnBack = nullptr;  ///< To the previous one.
  Text* titleText = nullptr;
  DicScrollRect* dicScrollRect = nullptr;
  Node* rectContent = nullptr;  ///< The pager's content, which holds the pages.
  Node* dotParent = nullptr;
  Node* textPool = nullptr;
  Node* dotPool = nullptr;
  Template<UIDictionaryItem> dicItem;
  Template<UIDictionaryDot> dotItem;

  int ScenceType = 0;  ///< 0 when opened in a level, 1 on the victory panel.

  void Init(const std::vector<std::string>& diction);
  /// Turns to the first of these words, or to the first page when it is not listed.
  void btnJumpDicIndex(const std::vector<std::string>& dic);
  void btnUpper();
  void btnLower();
  void btnCloseClick();
  /// Turns the page after a swipe, and returns where the pager must glide, from 0 to 1.
  float aniJump(Turn type);
  /// Shows that page at once.
  void JumoIndex(int page);

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;

 private:
  int childCount() const { return static_cast<int>(uIDictionaryItems.size()); }
  void makeCurrent(int page);
  void refreshButton();
  void refreshDot();
  void deleteAllData();

  std::vector<UIDictionaryItem*> uIDictionaryItems;
  std::vector<UIDictionaryDot*> uIDictionaryDots;
  int index = 0;
};
