#include "meta/videos/TimeGiftRewad.h"

#include <algorithm>
#include <cmath>

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/settings/UINet.h"
#include "meta/videos/UIGiftVideoCoin.h"
#include "sdk/ads/AdSdk.h"
#include "shell/UIControl.h"

namespace {

/// A range of amounts, and the highest roll that wins it.
struct Prize {
  int upToRoll;  ///< Of 0 to 99.
  int least;
  int beyond;
};

int draw(std::initializer_list<Prize> prizes) {
  const int roll = world().random.range(0, 100);
  const Prize& prize = *std::ranges::lower_bound(prizes, roll, {}, &Prize::upToRoll);
  return world().random.range(prize.least, prize.beyond);
}

}  // namespace

void TimeGiftRewad::start() {
  btnCollect->onClick.add([this] { btnRewardShow(); });
  ShowTime();
}

void TimeGiftRewad::update() {
  if (Content->activeSelf() && !canclick) ShowTime();
}

bool TimeGiftRewad::CanCollect() { return secondsLeft() <= 0; }

double TimeGiftRewad::secondsLeft() {
  // The wait counts the seconds that the game runs, which no setting of the clock can rewind or skip: a
  // clock moved back or forward gives no claim that a clock left alone would not. A record from before
  // the wait was kept counts it once from its claim by the clock.
  GameUser& player = user();
  const double now = world().time.realNow;
  if (player.timedGiftWait < 0) player.timedGiftWait = static_cast<float>(waitByClock(player.lastPlayTime));
  player.timedGiftWait = std::max(player.timedGiftWait - static_cast<float>(now - countedUntil), 0.f);
  countedUntil = now;
  return player.timedGiftWait;
}

double TimeGiftRewad::waitByClock(std::int64_t claimedAt) {
  const std::int64_t elapsed = world().clock.unixTime() - claimedAt;
  return static_cast<double>(std::clamp<std::int64_t>(recoverTime - elapsed, 0, recoverTime));
}

void TimeGiftRewad::ShowTime() {
  changeTimeState(CanCollect());
  uiTime->text = GetTimeText();
}

std::string TimeGiftRewad::GetTimeText() {
  const int left = static_cast<int>(std::ceil(secondsLeft()));
  return FormatTime(left > 0 ? left : recoverTime);
}

std::string TimeGiftRewad::FormatTime(int totalSeconds) {
  return fmt::format("{}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

void TimeGiftRewad::changeTimeState(bool ready) {
  canclick = ready;
  FreeObj->setActive(ready);
  TimeObj->setActive(!ready);
}

void TimeGiftRewad::btnRewardShow() {
  if (!canclick) return;
  playSound(GameMusic::BTN_CLICK);
  GAEvent::Instance().SendCustom(GAEvent::VIDEO_WATCH_TIME_REWARD_CLICK);
  auto& ads = VelmoraSDK::AdSdk::Instance();
  if (ads.IsVideoReady()) return ads.ShowRewardedVideo([this] { onVideoWatched(); });
  ui().uINet->setInformation(UINet::VideoServer);
  ui().uINet->Show();
}

void TimeGiftRewad::onVideoWatched() {
  user().addVideoTimes();
  user().checkD0_ADS_20();
  ui().uIGiftVideoCoin->setCoin(getRewrad());
  user().addSpecialVideo();
  ui().uIGiftVideoCoin->Show();
  // The claim's time is kept too, for the versions that count the wait by the clock.
  user().timedGiftWait = recoverTime;
  countedUntil = world().time.realNow;
  user().SetPlayTime(false);
  ShowTime();
  GAEvent::Instance().SendCustom(GAEvent::VIDEO_COMPLETE_TIME_REWARD);
  TAEvent::SendUserProps(TAEventType::ADD, TAEvent::REWARDAD_TIMES, 1);
}

int TimeGiftRewad::getRewrad() {
  if (!user().specialVideoModel) return randomReward();
  user().ResetSpecialVideo();
  return specialRandomReward();
}

int TimeGiftRewad::randomReward() {
  return draw({{70, 25, 50}, {90, 50, 75}, {96, 75, 100}, {99, 100, 200}});
}

int TimeGiftRewad::specialRandomReward() { return draw({{70, 50, 75}, {90, 75, 100}, {99, 100, 200}}); }

int TimeGiftRewad::VIPSpecialRandomReward() { return world().random.range(200, 500); }
