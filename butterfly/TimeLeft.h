#pragma once

#include <string>

#include "foundation/Engine.h"

/// The time from now until the end of the event. It stops at zero.
class TimeLeft {
 public:
  explicit TimeLeft(const engine::DateTime& end)
      : seconds_(std::max<std::int64_t>(end.secondsSince(world().clock.now()), 0)) {}

  /// "26:05:00"
  std::string asClock() const { return engine::asHoursMinutesSeconds(seconds_); }
  /// "26 h 5 m"
  std::string inBrief() const { return fmt::format("{} h {} m", seconds_ / 3600, seconds_ / 60 % 60); }

 private:
  std::int64_t seconds_;
};
