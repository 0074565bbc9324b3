/*
 * Converts between calendar fields and seconds since 1970 with the C library's UTC functions, so
 * that no time zone enters. Sums, weekdays and formatting go through those seconds.
 */
#include "engine/device/DateTime.h"

#include <array>
#include <ctime>

namespace engine {
namespace {

std::tm fieldsAt(std::time_t epochSeconds) {
  std::tm fields{};
  gmtime_r(&epochSeconds, &fields);
  return fields;
}

DateTime fromFields(const std::tm& fields) {
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

DateTime DateTime::fromEpochSeconds(std::int64_t seconds) { return fromFields(fieldsAt(seconds)); }

std::optional<DateTime> DateTime::parse(std::string_view text, const char* pattern) {
  const std::string terminated(text);
  // Parts that the pattern leaves out stay at 1970-01-01 00:00:00. A zeroed `tm` would have day 0,
  // which the round trip below rejects.
  std::tm fields = fieldsAt(0);
  if (strptime(terminated.c_str(), pattern, &fields) != terminated.c_str() + terminated.size())
    return std::nullopt;
  const DateTime parsed = fromFields(fields);
  if (fromEpochSeconds(parsed.epochSeconds()) != parsed) return std::nullopt;  // The 30th of February, say.
  return parsed;
}

std::int64_t DateTime::epochSeconds() const {
  std::tm fields{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900};
  return timegm(&fields);
}

int DateTime::weekday() const { return fieldsAt(epochSeconds()).tm_wday; }

// December asks for month 13, which `timegm` carries into the next January: 31 days.
int DateTime::daysInMonth() const { return DateTime{year, month + 1}.daysSince({year, month}); }

DateTime DateTime::addSeconds(std::int64_t seconds) const {
  return fromEpochSeconds(epochSeconds() + seconds);
}

int DateTime::daysSince(const DateTime& earlier) const {
  // Both sides are cut to midnight first, so from 23:59 to 00:01 the next day counts as 1.
  return static_cast<int>(date().secondsSince(earlier.date()) / secondsPerDay);
}

std::string DateTime::format(const char* pattern) const {
  const std::tm fields = fieldsAt(epochSeconds());
  std::array<char, 256> text{};
  // `strftime` returns 0 when the result does not fit the buffer, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace engine
