#include "meta/gifts/UIDailyRewards.h"

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "meta/Amount.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"

namespace {

using enum UIDailyRewards::Reward;

/// Up to this progress every box holds coins.
constexpr int coinsOnlyUntil = 80;
constexpr int milestoneDays = 3;
constexpr int boosterCount = 2;

UIDailyRewards::Reward drawReward() {
  constexpr std::array pool{Hints, Hammers, Coins, Coins,   Coins,  Coins,
                            Coins, Coins,   Coins, Hammers, Hammers};
  const auto drawn = world().random.pick(pool);
  return user().levelProcress <= coinsOnlyUntil ? Coins : drawn;
}

/// Kept beside the record, which holds only the days of the month that would go on with the streak.
constexpr std::string_view streakDayName = "GetDailyGiftDay2";

/// Boxes opened on days in a row, by the daily gift's periods: a clock a month and a day ahead is not the
/// next day, though the day of the month says so. Without the day kept beside the record, the streak begins
/// again.
void countDayInARow() {
  GameUser& player = user();
  if (player.GetDailyGiftStraight3DaysDone) return;
  const engine::DateTime today = world().clock.now();
  const auto counted = RecordDates::dateOf(streakDayName);
  const RecordDates::PeriodId day = RecordDates::periodOf(RecordDates::Period::dailyGift, today);
  const bool nextDay = counted && RecordDates::periodOf(RecordDates::Period::dailyGift, *counted) + 1 == day;
  const int days = ++player.GetDailyGiftDaysAccumStraight;
  const int expectedDay = days == 2 ? player.GetDailyGiftDay2 : player.GetDailyGiftDay3;
  RecordDates::keep(streakDayName, today.date());
  if (days == 1 || today.day != expectedDay || !nextDay) {
    player.GetDailyGiftDaysAccumStraight = 1;
    player.GetDailyGiftDay2 = today.addDays(1).day;
    player.GetDailyGiftDay3 = today.addDays(2).day;
  } else if (days == milestoneDays) {
    sendMilestone("get_daily_gift_straight_3days");
    player.GetDailyGiftStraight3DaysDone = true;
  }
}

void countDayInAll() {
  GameUser& player = user();
  if (player.GetDailyGift3DaysDone || ++player.GetDailyGiftDaysAccum < milestoneDays) return;
  player.GetDailyGift3DaysDone = true;
  sendMilestone("get_daily_gift_3days");
}

}  // namespace

void UIDailyRewards::start() {
  btnGiftReward->onClick.add([this] { btnGiftRewardClick(); });
}

void UIDailyRewards::BeforeShow() {
  canClick = true;
  canCollect = false;
  btnGiftReward->setActive(true);
  StackedDialog::BeforeShow();
  playSound(GameMusic::GIFT_OPEN);
  boxAni->setTrigger("Idle");
}

void UIDailyRewards::btnOpenGiftClick(int type) {
  if (!std::exchange(canClick, false)) return;
  playSound(GameMusic::DAILY_GIFT_CHECK);
  openType = drawReward();
  showReward();
  if (type >= 0 && type < boxCount) boxAni->setTrigger(fmt::format("Gift{}", type + 1));
  canCollect = true;
  countDayInARow();
  countDayInAll();
  GameUser::Save();
}

void UIDailyRewards::showReward() {
  coinState->setActive(openType == Coins);
  promoteState->setActive(openType != Coins);
  coinStateText->text = std::to_string(user().DailyGetMoney);
  promoteStateText->text = amountText(openType == Hints ? user().DailyGetTip : user().DailyGetHummer);
  dailyIcon->sprite = imgGroup.at(static_cast<std::size_t>(openType));
}

void UIDailyRewards::btnGiftRewardClick() {
  if (!std::exchange(canCollect, false)) return;
  btnGiftReward->setActive(false);
  playSound(GameMusic::BTN_CLICK);
  if (openType == Coins) {
    boxAni->setTrigger("Collect");
    user().addMoney(user().DailyGetMoney);
    ui().uICoinEff->Init();
    ui().uICoinEff->CreRewardFlty(dailyIcon->node().position());
  } else {
    if (openType == Hammers) user().addHummer(boosterCount);
    else user().addTip(boosterCount);
    Close();
  }
  user().saveDailyDay();
}

void UIDailyRewards::GiftBoxOpenSoundEvent() { playSound(GameMusic::GIFT_BOX_OPEN); }
