#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of calendar and clock, in no particular time zone: every day has 86,400 seconds.
struct DateTime {
  static constexpr int secondsPerDay = 86'400;
  static constexpr const char* isoPattern = "%Y-%m-%d %H:%M:%S";

  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// The reading `seconds` after 1970-01-01 00:00:00; the inverse of `epochSeconds`.
  static DateTime fromEpochSeconds(std::int64_t seconds);
  /// Reads the whole text by a `strptime` pattern. Nothing when it does not fit, or names no real day.
  static std::optional<DateTime> parse(std::string_view text, const char* pattern = isoPattern);

  std::int64_t epochSeconds() const;
  int weekday() const;  ///< 0 is Sunday.
  int daysInMonth() const;
  /// The midnight at which this day began.
  DateTime date() const { return {year, month, day}; }

  [[nodiscard]] DateTime addSeconds(std::int64_t seconds) const;
  [[nodiscard]] DateTime addDays(std::int64_t days) const { return addSeconds(days * secondsPerDay); }
  std::int64_t secondsSince(const DateTime& earlier) const { return epochSeconds() - earlier.epochSeconds(); }
  /// The number of midnights passed since `earlier`; negative when that is in fact later.
  int daysSince(const DateTime& earlier) const;

  /// Writes it by a `strftime` pattern, with English names.
  std::string format(const char* pattern = isoPattern) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
