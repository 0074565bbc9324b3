#pragma once

#include <array>
#include <cstdint>

#include "online/boards/LeadBoardData.h"
#include "shell/StackedDialog.h"

class SelfRankItem;

/// The online boards: this month's and all time's, each for the region, the world and the player's friends.
/// A board loads when it is first chosen, and keeps its rows until the screen closes.
class UIRankNew : public StackedDialog {
 public:
  /// One of the two tabs.
  struct Period {
    Button* tab = nullptr;
    Node* highlight = nullptr;
    Node* controls = nullptr;  ///< Its board buttons and countdown.
    Text* regionTxt = nullptr;
  };
  /// One of the six boards.
  struct Page {
    Button* button = nullptr;
    Node* mask = nullptr;  ///< Covers the button while another is chosen.
    Node* content = nullptr;
    ListView* list = nullptr;
    Node* loginObj = nullptr;  ///< These two are on the friends' boards only.
    Button* loginBtn = nullptr;
    std::int64_t myindex = 0;  ///< The player's place, from 1.
  };

  UIRankNew() : StackedDialog("UIRankNew") {}

  Period month;
  Period alltime;
  std::array<Page, allBoards.size()> leadboards;
  SelfRankItem* selfRankItem = nullptr;
  Text* brillianceTxt = nullptr;  ///< Of the period shown.
  Text* date_txt = nullptr;
  Button* exit_btn = nullptr;
  Node* loadingObj = nullptr;

  bool isDataLoaded = false;  ///< Set by the database when the rows of the board are in.
  Board curLeadBoardIndex = Board::AlltimeWorld;

  Page& page(Board board) { return leadboards.at(numberOf(board)); }

  /// Writes the player's entries, and shows the all-time world board once they are in.
  void RefreshData();
  void SwitchLeadboards(Board board);
  void DrawFriendData(Board board);
  void ShowFriendLeadboard(Board board);
  void InitSelfItemData(Board board);

  void CallMonthClick();
  void CallAlltimeClick();
  void boardClick(Board board);
  void CallFBLogin();
  void ExitClick();

 protected:
  void start() override;
  void update() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;
  void AfterClose() override;

 private:
  void emptyBoards();
  void showPeriod(bool monthly);
  void showPage(Board board);
  void showRows(Board board);
  void hideRows(Board board);
  void stopLoading();
  void writeCountdown();
  Routine DoDrawData(Board board);
  void InitScrollViews(Board board);

  RoutineHandle drawing_;
  bool countDownState = false;
};
