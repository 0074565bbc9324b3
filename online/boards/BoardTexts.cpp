/*
 * Writes the boards' short numbers, the countdown to the month's end, and the month and day stamps
 * that readStamp turns back into dates.
 */
#include "online/boards/BoardTexts.h"

#include <cmath>

#include "engine/device/Strings.h"

namespace {

std::string inUnitsOf(std::int64_t number, float unit, std::string_view suffix) {
  return fmt::format("{} {}", engine::withThousands(std::llround(static_cast<float>(number) / unit)), suffix);
}

}  // namespace

std::string NumberUnit(std::int64_t place) {
  // The unit is chosen before rounding: 1'499 gives "1 K", and 999'600 gives a thousand K, not "1
  // M".
  if (place >= 1'000'000) return inUnitsOf(place, 1e6f, "M");
  if (place >= 1'000) return inUnitsOf(place, 1e3f, "K");
  return std::to_string(place);
}

MonthCountdown GetTimeSpan(const engine::DateTime& now) {
  // The month's first day plus its length is the start of the next month, in December too.
  const engine::DateTime nextMonth = engine::DateTime{now.year, now.month}.addDays(now.daysInMonth());
  const std::int64_t left = nextMonth.secondsSince(now);
  const std::int64_t days = left / engine::DateTime::secondsPerDay;
  // With 90'000 seconds left, days is 1 and hours is 25 % 24 = 1.
  const std::int64_t hours = left / 3600 % 24;
  if (days > 0) return {fmt::format("Time remaining: {:02}Days{:02}h", days, hours), false};
  return {"Time remaining: " + engine::asHoursMinutesSeconds(left), true};
}

std::string monthStamp(const engine::DateTime& moment) {
  return fmt::format("{}:{}", moment.year, moment.month);
}

std::string dayStamp(const engine::DateTime& moment) {
  return fmt::format("{}:{}", monthStamp(moment), moment.day);
}

std::optional<engine::DateTime> readStamp(std::string_view stamp) {
  // The fuller form goes first; a stamp without a day falls through to the month form.
  if (auto day = engine::DateTime::parse(stamp, "%Y:%m:%d")) return day;
  return engine::DateTime::parse(stamp, "%Y:%m");
}
