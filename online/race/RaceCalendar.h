#pragma once

#include <string>

#include "engine/device/DateTime.h"

/// The race runs from Saturday 00:00 to Monday 00:00, local time. A "weekend second" counts from its start.
namespace race {

bool isWeekend(const engine::DateTime& moment);
/// The midnight two days ahead on a Saturday, and the next one on any other day.
engine::DateTime endAfter(const engine::DateTime& moment);
/// "38:00:00" and "38h00m".
std::string countdown(const engine::DateTime& now);
std::string shortCountdown(const engine::DateTime& now);

/// For a moment of the weekend.
double weekendSecond(const engine::DateTime& moment);
/// The seconds for which opponents were up between the weekend second `accounted` and `now`. They sleep from
/// midnight to seven.
double wakingSecondsSince(double accounted, const engine::DateTime& now);
/// Likewise, up to the end of the race.
double wakingSecondsLeft(double accounted);

}  // namespace race
