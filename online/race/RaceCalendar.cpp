/*
 * Works out from a local time when the race ends and for how many seconds opponents were awake.
 * Positions within the race are weekend seconds, Sunday starting at 86400, and a full day counts
 * 17 waking hours.
 */
#include "online/race/RaceCalendar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/Strings.h"

using engine::DateTime;

namespace race {
namespace {

constexpr int sunday = 0;
constexpr int saturday = 6;
constexpr int RobotSleepTimedot = 7;
constexpr double night = RobotSleepTimedot * 3600;
constexpr double day = DateTime::secondsPerDay;
constexpr double wakingDay = day - night;

std::int64_t secondsLeft(const DateTime& now) { return endAfter(now).secondsSince(now); }

}  // namespace

bool isWeekend(const DateTime& moment) { return moment.weekday() == saturday || moment.weekday() == sunday; }

DateTime endAfter(const DateTime& moment) {
  return moment.date().addDays(moment.weekday() == saturday ? 2 : 1);
}

std::string countdown(const DateTime& now) { return engine::asHoursMinutesSeconds(secondsLeft(now)); }

std::string shortCountdown(const DateTime& now) {
  const std::int64_t left = secondsLeft(now);
  return fmt::format("{:02}h{:02}m", left / 3600, left / 60 % 60);
}

double weekendSecond(const DateTime& moment) {
  return static_cast<double>(moment.secondsSince(moment.date())) + (moment.weekday() == sunday ? day : 0);
}

double wakingSecondsSince(double accounted, const DateTime& now) {
  const double present = weekendSecond(now);
  // Today's first hour counts only once it is over.
  const double today =
      now.hour > RobotSleepTimedot ? present - (now.weekday() == sunday ? day : 0) - night : 0;
  if (now.weekday() == saturday) return accounted <= 0 ? today : present - accounted;
  if (accounted <= 0) return wakingDay + today;
  // From Saturday 22:00 to Sunday 09:00 are 11 hours, less the night's 7: 4 hours. Before seven on
  // Sunday only the rest of Saturday counts.
  if (accounted < day) return now.hour < RobotSleepTimedot ? day - accounted : present - accounted - night;
  // With play counted up to Sunday 03:00, at 10:00 the smaller is today's 3 hours, not the 7 gone
  // by.
  return std::min(today, present - accounted);
}

double wakingSecondsLeft(double accounted) {
  // With Saturday counted up to 10:00, 14 hours of it and Sunday's 17 remain, 31 in all.
  if (accounted < day) return wakingDay + day - std::max(accounted, night);
  return 2 * day - std::max(accounted, day + night);
}

}  // namespace race
