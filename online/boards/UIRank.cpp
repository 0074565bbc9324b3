/*
 * Runs the ranked list dialog. On each opening `BeforeShow` reads the list afresh and puts the
 * player into it, and `AfterShow` then gives the list view its row count. The two tabs share
 * `lastUpDateTxt`, for the list's date or the time left in the month, and `countDownState` tells
 * `update` whether that text must be rewritten in each frame.
 */
#include "online/boards/UIRank.h"

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/profile/UIAvatar.h"
#include "online/FirebaseManager.h"
#include "online/boards/BoardTexts.h"
#include "online/boards/SelfRankItem.h"
#include "online/boards/UIRankNew.h"
#include "shell/Avatars.h"
#include "shell/UIControl.h"

namespace {

// The id lets `RankList::place` find and replace an older row of the same device.
RankData ownRow() { return {user().Brilliance, user().userName, user().userPicture, TAEvent::DeviceID()}; }

}  // namespace

void UIRank::awake() {
  StackedDialog::awake();
  btnBack->onClick.add([this] { btnBackClik(); });
  allTimeBtn->onClick.add([this] { CallAllTimeRankClick(); });
  monthBtn->onClick.add([this] { CallMonthRankClick(); });
  btnOnlineBoards->onClick.add([] {
    playSound(GameMusic::BTN_CLICK);
    ui().uIRankNew->Show();
  });
}

void UIRank::update() {
  if (countDownState) writeCountdown();
  // The remote switch may arrive while the list is open.
  btnOnlineBoards->setActive(FirebaseManager::Instance().show_New_Leadboard);
}

void UIRank::InitListView() {
  allTimeListView->bind(DATA_COUNT,
                        [this](ListView& view, int index) { return OnGetItemByIndex_alltime(view, index); });
}

Node* UIRank::OnGetItemByIndex_alltime(ListView& view, int index) const {
  // The view is bound for `DATA_COUNT` rows, but the list may hold fewer, so an index beyond it
  // gets no row.
  if (index < 0 || index >= std::ssize(list_.rankDatas)) return nullptr;
  const RankData& row = list_.rankDatas[static_cast<std::size_t>(index)];
  return RankingItem::fillRow(view, index + 1, row.picture, row.name, row.score);
}

void UIRank::ReadRankJson(std::string_view resourcePath, std::string_view remoteText) {
  auto read = RankList::parse(remoteText, avatarCount());
  // An empty remote text falls back silently; only a text that is there and cannot be used is
  // worth a warning.
  if (!read && !remoteText.empty())
    engine::log::warn("The remote rank list is unusable; showing the packaged one");
  if (!read) read = RankList::parse(world().resources.text(resourcePath).value_or(""), avatarCount());
  // If the packaged list fails too, the list stays empty: the player's index is then -1 and the
  // estimated place 1.
  list_ = std::move(read).value_or(RankList{});
}

void UIRank::RefreshAllItems() {
  // Has to come first, since it replaces `list_` along with any row placed before, and `showPage`
  // prints the new list's date.
  ReadRankJson("Rank/rankNew", FirebaseManager::Instance().rank_json_new);
  list_.place(ownRow());
  showPage(false);
  allTimeSelfRank->InitSelf(0);
  titleScoreTxt->text = engine::withThousands(user().Brilliance);
}

void UIRank::SetSelfItem() {
  allTimeSelfRank->InitSelf(0);
  // A player below every row has no row in the list to renew.
  if (GetSelfIndex() < 0) return;
  list_.place(ownRow());
  allTimeListView->refresh();
}

int UIRank::GetSelfIndex() const { return list_.indexFor(user().Brilliance); }

int UIRank::GetRank(int state) const { return state == 0 ? list_.estimatePlace(user().Brilliance) : 0; }

void UIRank::RefreshMonthRank() {
  const int index = GetSelfIndex();
  // `GetSelfIndex` goes by `Brilliance`, so this is the index in the all-time list, counted from
  // 0; `DATA_COUNT` stands for a player below it.
  user().latestMonthRank = index < 0 ? DATA_COUNT : index;
  GameUser::Save();
}

void UIRank::CallAllTimeRankClick() {
  playSound(GameMusic::BTN_CLICK);
  showPage(false);
}

void UIRank::CallMonthRankClick() {
  playSound(GameMusic::BTN_CLICK);
  showPage(true);
}

void UIRank::showPage(bool monthly) {
  btnAllTimeObj->setActive(!monthly);
  allTime->setActive(!monthly);
  btnMonthObj->setActive(monthly);
  month->setActive(monthly);
  // Cleared for both pages, since only `writeCountdown` may set it again, and the all-time page
  // must keep its date.
  countDownState = false;
  if (monthly) writeCountdown();
  else lastUpDateTxt->text = "Last update time: " + list_.updateTime.date;
}

void UIRank::writeCountdown() {
  const MonthCountdown left = GetTimeSpan(world().clock.now());
  lastUpDateTxt->text = left.text;
  // While this is true, `update` comes back here in each frame; otherwise the text is written
  // once, when the page is chosen.
  countDownState = left.ticking;
}

void UIRank::btnBackClik() {
  playSound(GameMusic::BTN_STAR);
  Close();
}

void UIRank::BeforeShow() {
  StackedDialog::BeforeShow();
  user().firstIntoRank = false;
  GameUser::Save();
  RefreshAllItems();
}

void UIRank::AfterShow() {
  if (user().isShowRename) ui().uIAvatar->Show();
  allTimeListView->setActive(true);
  allTimeListView->setCount(std::min(static_cast<int>(list_.rankDatas.size()), DATA_COUNT));
  TAEvent::SendEvent(TAEvent::SHOW_LEADBOARD, {{"rank_type", "old"}});
}

void UIRank::BeforeClose() {
  allTimeListView->setActive(false);
  // Keeps `update` from rewriting the text once the dialog is closing.
  countDownState = false;
}

void UIRank::AfterClose() {
  StackedDialog::AfterClose();
  TAEvent::SendEvent(TAEvent::CLOSE_LEADBOARD, {{"rank_type", "old"}});
}
