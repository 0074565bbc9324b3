#pragma once

#include "foundation/Singleton.h"

/// The seconds that the game must still run before the timed gift comes back. They count on every screen,
/// and reach the store every few seconds and at a pause, so that a game killed without warning (as a phone
/// does to a game swiped away) takes back only the last few of them.
class TimedGiftWait : public Singleton<TimedGiftWait> {
 public:
  /// Seconds of play between saves. With the store's own short delay, a kill takes back less than ten.
  static constexpr double savedEvery = 5;

  /// Brings the record's wait up to now.
  double secondsLeft();
  /// A claim: the whole wait again, saved with the record.
  void restart(int seconds);

 protected:
  void update() override;
  void onPause(bool paused) override;

 private:
  void save();

  double countedUntil_ = world().time.realNow;  ///< The run's time up to which the wait is counted.
  double savedAt_ = countedUntil_;
  float savedWait_ = -1;
};
