#include "meta/videos/TimedGiftWait.h"

#include <algorithm>

#include "foundation/GameUser.h"
#include "meta/videos/TimeGiftRewad.h"

namespace {

/// The wait left after a claim at that Unix time, by the clock: how a record of an earlier release counts it.
float waitByClock(std::int64_t claimedAt) {
  constexpr int whole = TimeGiftRewad::recoverTime;
  const std::int64_t elapsed = world().clock.unixTime() - claimedAt;
  return static_cast<float>(std::clamp<std::int64_t>(whole - elapsed, 0, whole));
}

}  // namespace

double TimedGiftWait::secondsLeft() {
  // The wait counts the seconds that the game runs, which no setting of the clock can rewind or skip: a
  // clock moved back or forward gives no claim that a clock left alone would not.
  GameUser& player = user();
  const double now = world().time.realNow;
  if (player.timedGiftWait < 0) player.timedGiftWait = waitByClock(player.lastPlayTime);
  player.timedGiftWait = std::max(player.timedGiftWait - static_cast<float>(now - countedUntil_), 0.f);
  countedUntil_ = now;
  return player.timedGiftWait;
}

void TimedGiftWait::restart(int seconds) {
  secondsLeft();
  user().timedGiftWait = static_cast<float>(seconds);
  // The claim's time is kept too, for the releases that count the wait by the clock; this saves.
  user().SetPlayTime(false);
  savedWait_ = user().timedGiftWait;
  savedAt_ = countedUntil_;
}

void TimedGiftWait::update() {
  secondsLeft();
  if (countedUntil_ - savedAt_ >= savedEvery) save();
}

void TimedGiftWait::onPause(bool paused) {
  if (!paused) return;
  secondsLeft();
  save();
}

void TimedGiftWait::save() {
  savedAt_ = countedUntil_;
  // Nothing to write once the gift is ready, and it stays ready until a claim saves anyway.
  if (user().timedGiftWait == savedWait_) return;
  savedWait_ = user().timedGiftWait;
  GameUser::Save();
}
