#pragma once

#include <optional>
#include <string_view>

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

/// Whether `today` is a later day than the one that the record's `dayOfMonth` marks. Without its full date
/// that is any other day of the month.
bool isLaterDay(std::string_view name, int dayOfMonth, const engine::DateTime& today);
/// Marks today's day of the month in the record's field, and its date beside it.
void markDay(std::string_view name, int& dayOfMonth, const engine::DateTime& today);

}  // namespace RecordDates
