#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/device/DateTime.h"

/// Full dates for what the player record keeps as a day of the month alone. They are stored beside the
/// record, under a key of their own, so that the record keeps the form that every version reads. A date
/// counts only while it falls on the day that the record holds: a record from before these dates, or one
/// restored from a backup, is read by its day of the month alone, as it always was.
namespace RecordDates {

inline constexpr std::string_view storeKey = "useInfoDates";

/// The date kept under `name`. The caller tells whether it agrees with the record.
std::optional<engine::DateTime> dateOf(std::string_view name);
void keep(std::string_view name, const engine::DateTime& date);

/// What a stored date belongs to: a day's gift or counters, a week's race or run, a month's boards.
enum class Span { day, week, month };

/// Whether a stored date is the clock's mistake rather than the player's: it lies beyond the span that
/// follows the one of `now`, as after a start with a clock far ahead. What it gates then goes on from `now`.
/// A clock put back by less keeps what the date gates, so that nothing is paid twice when the clock comes
/// right.
bool isClockMistake(const engine::DateTime& stored, const engine::DateTime& now, Span span);
/// Likewise for the stored end of a race or a run, the first moment after the span that it belongs to.
bool isEndClockMistake(const engine::DateTime& end, const engine::DateTime& now, Span span);

/// Whether `today` is a later day than the one that the record's `dayOfMonth` marks. Without its full date
/// that is any other day of the month. A day marked by a clock far ahead is the clock's mistake, and a day
/// marked once does not come again on a clock put back into it.
bool isLaterDay(std::string_view name, int dayOfMonth, const engine::DateTime& today);
/// The days kept under `name`, the latest of them last; the oldest are let go after two months of them.
std::vector<engine::DateTime> markedDays(std::string_view name);
void keepMarked(std::string_view name, const engine::DateTime& day);

/// Marks today's day of the month in the record's field, and its date beside it.
void markDay(std::string_view name, int& dayOfMonth, const engine::DateTime& today);

}  // namespace RecordDates
