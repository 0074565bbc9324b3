/*
 * Drives the boards screen from its clicks: the tabs, the board buttons and the retry button go
 * through boardClick to SwitchLeadboards, which shows rows already in memory or starts a load.
 * Region and world boards load in the DoDrawData routine, which waits for isDataLoaded, while
 * friends' boards are requested from the Facebook manager. The boards share one loading sign, one
 * failure panel and one item for the player's own score, so a running load is stopped before
 * another board starts. Opening the screen writes the player's own entries first, unless a name is
 * still to be chosen.
 */
#include "online/boards/UIRankNew.h"

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/profile/UIAvatar.h"
#include "online/FirebaseManager.h"
#include "online/boards/BoardTexts.h"
#include "online/boards/FirebaseDatabaseManager.h"
#include "online/boards/RankNotice.h"
#include "online/boards/SelfRankItem.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "online/social/FacebookSDKManager.h"
#include "shell/UIControl.h"

namespace {

FirebaseDatabaseManager& database() { return FirebaseDatabaseManager::Instance(); }
FacebookSDKManager& social() { return FacebookSDKManager::Instance(); }

void reportShown(BoardId board) {
  TAEvent::SendEvent(isMonthly(board) ? TAEvent::SHOW_MONTH_LEADBOARD : TAEvent::SHOW_ALLTIME_LEADBOARD,
                     {{TAEvent::LEADBOARD_TYPE, scopeName(board)}});
}

// The counter, the failure flag and the expected number of writes are set before either update
// starts, so that a result is measured against the right total. The flag for user info is read
// once, which keeps that total in step with the calls made below.
void writeOwnEntries() {
  const bool withUserInfo = user().needUpdateUserInfo;
  database().UPDATE_RESULT_NUM_TAG = 0;
  database().writeFailed = false;
  database().UPDATE_RESULT_NUM_TAG_STANDARD =
      FirebaseDatabaseManager::scoreWrites + (withUserInfo ? FirebaseDatabaseManager::userInfoWrites : 0);
  if (withUserInfo) database().UpdateUserInfo();
  database().UpdateUserScore();
}

// Rows count from 0 and places from 1, so index 0 is drawn as place 1. An index without a row
// gives null, which covers a list that asks after its rows were cleared.
Node* rowAt(BoardId board, ListView& view, int index) {
  const std::vector<LeadBoardData>& rows = rowsOf(board);
  if (index < 0 || index >= std::ssize(rows)) return nullptr;
  const LeadBoardPlayersInfo& player = rows[static_cast<std::size_t>(index)].playersInfo;
  return RankingItem::fillRow(view, index + 1, player.picture, player.name, player.score);
}

}  // namespace

void UIRankNew::start() {
  month.tab->onClick.add([this] { CallMonthClick(); });
  alltime.tab->onClick.add([this] { CallAlltimeClick(); });
  exit_btn->onClick.add([this] { ExitClick(); });
  // Reads the current board at the time of the click, whereas the board buttons below each keep
  // their own.
  retryBtn->onClick.add([this] { boardClick(curLeadBoardIndex); });
  for (const BoardId board : allBoards) {
    page(board).button->onClick.add([this, board] { boardClick(board); });
    if (page(board).loginBtn) page(board).loginBtn->onClick.add([this] { CallFBLogin(); });
  }
}

void UIRankNew::update() {
  if (countDownState) writeCountdown();
}

void UIRankNew::BeforeShow() {
  user().firstIntoRank = false;
  GameUser::Save();
  StackedDialog::BeforeShow();
  showPeriod(false);
  showPage(BoardId::AlltimeWorld);
  InitSelfItemData(BoardId::AlltimeWorld);
}

void UIRankNew::AfterShow() {
  if (user().isShowRename) {
    // Nothing is written until the player has a name, but the boards can be read without one.
    SwitchLeadboards(BoardId::AlltimeWorld);
    ui().uIAvatar->Show();
  } else {
    RefreshData();
  }
  TAEvent::SendEvent(TAEvent::SHOW_LEADBOARD, {{"rank_type", "new"}});
}

void UIRankNew::BeforeClose() {
  countDownState = false;
  database().StopAllMyRoutines();
  stopLoading();
  emptyBoards();
}

void UIRankNew::AfterClose() {
  StackedDialog::AfterClose();
  TAEvent::SendEvent(TAEvent::CLOSE_LEADBOARD, {{"rank_type", "new"}});
}

void UIRankNew::RefreshData() {
  writeOwnEntries();
  emptyBoards();
  showPeriod(false);
  SwitchLeadboards(BoardId::AlltimeWorld);
  reportShown(BoardId::AlltimeWorld);
}

// The list counts must go to 0 with the rows. showRows binds only when the two sizes differ, so a
// reload of 100 rows into a list still at 100 would not be bound again.
void UIRankNew::emptyBoards() {
  for (const BoardId board : allBoards) {
    rowsOf(board).clear();
    page(board).list->setCount(0);
    page(board).list->setActive(false);
  }
}

void UIRankNew::showPeriod(bool monthly) {
  for (const Period* period : {&month, &alltime}) {
    // With monthly false, the month tab gives true == false and stays dark, and the all-time tab
    // gives false == false and lights up.
    const bool chosen = (period == &month) == monthly;
    period->highlight->setActive(chosen);
    period->controls->setActive(chosen);
    period->regionTxt->text = user().myLocation.empty() ? user().defaultLocation : user().myLocation;
  }
  brillianceTxt->text = engine::withThousands(monthly ? user().accumPerMonth : user().Brilliance);
  countDownState = false;
  if (monthly) writeCountdown();
}

void UIRankNew::writeCountdown() {
  const MonthCountdown left = GetTimeSpan(world().clock.now());
  date_txt->text = left.text;
  // update calls this again each frame while the countdown ticks; the first result that no longer
  // ticks ends the calls and leaves its text standing.
  countDownState = left.ticking;
}

void UIRankNew::showPage(BoardId board) {
  curLeadBoardIndex = board;
  SwitchBtnShowAndHide(board);
  for (const BoardId each : allBoards) page(each).content->setActive(each == board);
  loadingObj->setActive(false);
  failureObj->setActive(false);
}

void UIRankNew::SwitchBtnShowAndHide(BoardId board) {
  for (const BoardId each : allBoards) page(each).mask->setActive(each != board);
}

// Stops the waiting routine too, so that it cannot show rows behind the failure panel. The chosen
// board is kept for the retry button.
void UIRankNew::showFailure() {
  drawing_.stop();
  loadingObj->setActive(false);
  failureObj->setActive(true);
}

void UIRankNew::stopLoading() {
  drawing_.stop();
  database().StopAllMyDownLoadRoutines();
  social().StopFriendLoadRoutines();
}

// Loads are stopped before the new one begins because isDataLoaded does not say which board it
// belongs to. The player's own score is filled in at once by hideRows; the place follows in
// showRows, when the rows are in.
void UIRankNew::SwitchLeadboards(BoardId board) {
  showPage(board);
  stopLoading();
  hideRows(board);
  if (scopeOf(board) == BoardScope::Friend) {
    if (social().isLogin) DrawFriendData(board);
    else page(board).loginObj->setActive(true);
  } else if (rowsOf(board).empty()) {
    drawing_ = startRoutine(DoDrawData(board));
  } else {
    showRows(board);
  }
}

Routine UIRankNew::DoDrawData(BoardId board) {
  // Cleared before the request, or the true left by an earlier board would end the wait at once.
  isDataLoaded = false;
  loadingObj->setActive(true);
  // Entries that failed to be written are sent again before the board is read, so a retry covers
  // the write as well as the load.
  if (database().writeFailed) writeOwnEntries();
  database().LoadData_WaitUpdate(board);
  while (!isDataLoaded) co_await endOfFrame();
  co_await nextFrame();
  showRows(board);
}

void UIRankNew::DrawFriendData(BoardId board) {
  page(board).loginObj->setActive(false);
  failureObj->setActive(false);
  if (!FirebaseManager::Instance().open_firebase_storage)
    return FirebaseStorageManager::Instance().OUtputError(FirebaseStorageManager::NOT_READY);
  if (!rowsOf(board).empty()) return ShowFriendLeadboard(board);
  hideRows(board);
  loadingObj->setActive(true);
  social().StopFriendLoadRoutines();
  social().GetFBFriendInfoInGame([](const std::string& json) { social().GetFriendInfoCallBack(json); },
                                 [this] { showFailure(); });
}

// Binds even when the row count is unchanged, unlike showRows alone, so the friends' list is
// always built from the current rows.
void UIRankNew::ShowFriendLeadboard(BoardId board) {
  showRows(board);
  InitScrollViews(board);
}

void UIRankNew::hideRows(BoardId board) {
  page(board).list->setActive(false);
  InitSelfItemData(board);
}

void UIRankNew::showRows(BoardId board) {
  loadingObj->setActive(false);
  InitSelfItemData(board);
  SetSelfItemIndex(board);
  ListView& list = *page(board).list;
  list.setActive(true);
  // A board that was shown before stays where it was scrolled to.
  if (list.count() != std::ssize(rowsOf(board))) InitScrollViews(board);
}

void UIRankNew::InitScrollViews(BoardId board) {
  // The callback keeps the board and not its rows, so a row is looked up afresh whenever the list
  // asks for it.
  page(board).list->bind(static_cast<int>(rowsOf(board).size()),
                         [board](ListView& view, int index) { return rowAt(board, view, index); });
}

void UIRankNew::InitSelfItemData(BoardId board) { selfRankItem->InitSelfNew(ownScore(board), board); }

void UIRankNew::SetSelfItemIndex(BoardId board) { selfRankItem->SetSelfIndex(page(board).myindex); }

void UIRankNew::CallMonthClick() {
  showPeriod(true);
  boardClick(BoardId::MonthWorld);
}

void UIRankNew::CallAlltimeClick() {
  showPeriod(false);
  boardClick(BoardId::AlltimeWorld);
}

void UIRankNew::boardClick(BoardId board) {
  playSound(GameMusic::BTN_CLICK);
  SwitchLeadboards(board);
  // Opening a monthly board uses up the notice pending for its scope; the all-time board of the
  // same scope leaves it. The record is saved only when a notice was dropped.
  if (isMonthly(board) && RankNotice::pendingFor(scopeOf(board))) {
    RankNotice::drop();
    GameUser::Save();
  }
  reportShown(board);
}

void UIRankNew::CallFBLogin() {
  if (!social().isLogin) social().offerLogin();
}

void UIRankNew::ExitClick() { dismiss(); }
