#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/DateTime.h"

/// A place in short form: "999", "12 K", "3 M".
std::string NumberUnit(std::int64_t place);

/// The time left until the month ends.
struct MonthCountdown {
  std::string text;
  bool ticking;  ///< On the last day it shows seconds.
};
MonthCountdown GetTimeSpan(const engine::DateTime& now);

/// "2026:3" and "2026:3:9", as the player record keeps months and days.
std::string monthStamp(const engine::DateTime& moment);
std::string dayStamp(const engine::DateTime& moment);
/// The first moment of the month or the day that such a text names; nothing when it names none.
std::optional<engine::DateTime> readStamp(std::string_view stamp);
