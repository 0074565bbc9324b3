/*
 * Runs the timed gift from countdown to claim. ShowTime asks TimedGiftWait whether the wait is
 * over and keeps the answer in canclick, which gates the button. A click plays a rewarded video,
 * and only the video's callback draws the amount, opens the dialog that pays it and restarts the
 * wait, so a click without a video uses up nothing.
 */
#include "meta/videos/TimeGiftRewad.h"

#include <algorithm>
#include <cmath>

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/settings/UINet.h"
#include "meta/videos/TimedGiftWait.h"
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
  // Finds the first prize whose upToRoll is not below the roll: with 70 and 90, a roll of 70 takes
  // the first and 71 the second. The prizes must therefore ascend and end at 99, or a high roll
  // would find none.
  const Prize& prize = *std::ranges::lower_bound(prizes, roll, {}, &Prize::upToRoll);
  return world().random.range(prize.least, prize.beyond);
}

}  // namespace

void TimeGiftRewad::start() {
  btnCollect->onClick.add([this] { btnRewardShow(); });
  ShowTime();
}

void TimeGiftRewad::update() {
  // Once the gift is ready the polling stops, until a claim makes canclick false again.
  if (Content->activeSelf() && !canclick) ShowTime();
}

bool TimeGiftRewad::CanCollect() { return TimedGiftWait::Instance().secondsLeft() <= 0; }

void TimeGiftRewad::ShowTime() {
  changeTimeState(CanCollect());
  uiTime->text = GetTimeText();
}

std::string TimeGiftRewad::GetTimeText() {
  // Rounded up, so 0.4 s left still reads 0:01. At zero the text is the whole wait.
  const int left = static_cast<int>(std::ceil(TimedGiftWait::Instance().secondsLeft()));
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
  // The amount must be set before Show, which pays it, and it is drawn before addSpecialVideo
  // takes note of this video.
  ui().uIGiftVideoCoin->setCoin(getRewrad());
  user().addSpecialVideo();
  ui().uIGiftVideoCoin->Show();
  TimedGiftWait::Instance().restart(recoverTime);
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
  // Of 100 rolls, 71 fall to the first range, 20 to the second, 6 to the third and 3 to the last.
  return draw({{70, 25, 50}, {90, 50, 75}, {96, 75, 100}, {99, 100, 200}});
}

// The chances here are 71, 20 and 9 in 100.
int TimeGiftRewad::specialRandomReward() { return draw({{70, 50, 75}, {90, 75, 100}, {99, 100, 200}}); }

int TimeGiftRewad::VIPSpecialRandomReward() { return world().random.range(200, 500); }
