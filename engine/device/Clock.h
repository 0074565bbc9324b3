#pragma once

#include <cstdint>
#include <optional>

#include "engine/device/DateTime.h"

namespace engine {

/// The one source of wall time and of the calendar.
class Clock {
 public:
  /// Where a virtual clock starts unless told otherwise, so that runs repeat: a Wednesday noon.
  static constexpr DateTime defaultVirtualStart{2025, 3, 12, 12};

  /// A real clock follows the system's, shifted so as to begin at the local time `start` when one is given.
  /// A virtual clock moves only with the frames.
  explicit Clock(std::optional<DateTime> start = {}, bool isVirtual = false);

  std::int64_t unixTime() const;
  std::int64_t unixMillis() const;
  DateTime now() const { return toLocal(unixTime()); }
  DateTime utcNow() const { return DateTime::fromEpochSeconds(unixTime()); }

  static DateTime toLocal(std::int64_t unixTime);
  static std::int64_t toUnixTime(const DateTime& local);

  void set(const DateTime& local);
  /// Moves the clock forwards, or backwards by a negative amount.
  void jump(double seconds);
  /// A frame has passed.
  void tick(float realSeconds);

 private:
  std::int64_t sourceMicros() const;

  bool isVirtual_;
  std::int64_t offsetMicros_ = 0;
};

}  // namespace engine
