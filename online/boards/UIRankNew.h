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
  Node* failureObj = nullptr;  ///< Holds `retryBtn`.
  Button* retryBtn = nullptr;

  bool isDataLoaded = false;  ///< Set by the database when the rows of the board are in.
  BoardId curLeadBoardIndex = BoardId::AlltimeWorld;

  Page& page(BoardId board) { return leadboards.at(numberOf(board)); }

  /// Writes the player's entries, and shows the all-time world board once they are in.
  void RefreshData();
  void SwitchLeadboards(BoardId board);
  void DrawFriendData(BoardId board);
  void ShowFriendLeadboard(BoardId board);
  void InitSelfItemData(BoardId board);
  /// Ends the wait for the board shown. Choosing it again tries anew.
  void showFailure();

  void CallMonthClick();
  void CallAlltimeClick();
  void boardClick(BoardId board);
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
  void showPage(BoardId board);
  void SwitchBtnShowAndHide(BoardId board);
  void SetSelfItemIndex(BoardId board);
  void showRows(BoardId board);
  void hideRows(BoardId board);
  void stopLoading();
  void writeCountdown();
  Routine DoDrawData(BoardId board);
  void InitScrollViews(BoardId board);

  RoutineHandle drawing_;
  bool countDownState = false;
};
