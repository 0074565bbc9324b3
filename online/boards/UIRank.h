#pragma once

#include <string>
#include <vector>

#include "online/boards/RankList.h"
#include "shell/StackedDialog.h"

class SelfRankItem;

/// The ranked list: the best players of all time with the player placed among them, and the time left in the
/// month. It also leads to the online boards.
class UIRank : public StackedDialog {
 public:
  static constexpr int DATA_COUNT = 200;

  UIRank() : StackedDialog("UIRank") {}

  Button* btnBack = nullptr;
  Button* allTimeBtn = nullptr;
  Button* monthBtn = nullptr;
  Button* btnOnlineBoards = nullptr;
  Node* btnAllTimeObj = nullptr;  ///< The chosen look of each tab.
  Node* btnMonthObj = nullptr;
  Node* allTime = nullptr;  ///< The pages.
  Node* month = nullptr;
  Text* lastUpDateTxt = nullptr;
  Text* titleScoreTxt = nullptr;
  SelfRankItem* allTimeSelfRank = nullptr;
  ListView* allTimeListView = nullptr;
  std::vector<Sprite> titleSprites;  ///< The medals of the first three places.

  void InitListView();
  void RefreshAllItems();
  /// Shows the player's present name and avatar.
  void SetSelfItem();
  /// From 0; -1 when the player is below every row.
  int GetSelfIndex() const;
  /// The estimated place of a player below the list, for state 0 (all time); otherwise 0.
  int GetRank(int state) const;
  void RefreshMonthRank();

  void CallAllTimeRankClick();
  void CallMonthRankClick();
  void btnBackClik();

 protected:
  void awake() override;
  void update() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;
  void AfterClose() override;

 private:
  void ReadRankJson(std::string_view resourcePath, std::string_view remoteText);
  Node* OnGetItemByIndex_alltime(ListView& view, int index) const;
  void showPage(bool monthly);
  void writeCountdown();

  RankList list_;
  bool countDownState = false;
};
