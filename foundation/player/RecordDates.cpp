#include "foundation/player/RecordDates.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/device/Json.h"
#include "engine/device/SetAside.h"
#include "foundation/Engine.h"

namespace RecordDates {
namespace {

constexpr const char* datePattern = "%Y-%m-%d";

/// The days that are kept as marked under a name: two months of daily starts.
constexpr std::size_t markedDaysKept = 62;

struct Stored {
  std::map<std::string, std::string> dates;
  /// The days marked under each name, oldest first, so that a day comes once on any setting of the clock.
  std::map<std::string, std::vector<std::string>> marked;
  JSON_FIELDS(dates, marked)
};

Stored load() {
  const std::string text = world().store.getString(storeKey);
  if (text.empty()) return {};
  auto stored = engine::json::read<Stored>(text);
  if (stored) return *stored;
  // The next date kept replaces the text.
  const std::string kept = engine::setAsideText(world().store, fmt::format("{}_unreadable", storeKey), text);
  engine::log::warn(
      "The stored dates of the player record are unreadable and are ignored; they are kept as {}", kept);
  return {};
}

constexpr int daysPerWeek = 7;

/// Where the latest of the days marked under `name` was kept before all of them were.
std::string latestName(std::string_view name) { return fmt::format("{}.latest", name); }

/// The first moment of the span that holds `moment`. Weeks begin on Monday, so that a weekend and the
/// Tuesday and Wednesday of a run are each in one.
engine::DateTime beginOf(Span span, const engine::DateTime& moment) {
  const engine::DateTime day = moment.date();
  switch (span) {
    case Span::day: return day;
    case Span::week: return day.addDays(-((day.weekday() + daysPerWeek - 1) % daysPerWeek));
    case Span::month: return {day.year, day.month, 1};
  }
  return day;
}

engine::DateTime nextAfter(Span span, const engine::DateTime& begin) {
  switch (span) {
    case Span::day: return begin.addDays(1);
    case Span::week: return begin.addDays(daysPerWeek);
    case Span::month: return begin.addDays(begin.daysInMonth());
  }
  return begin;
}

}  // namespace

bool isClockMistake(const engine::DateTime& stored, const engine::DateTime& now, Span span) {
  return beginOf(span, stored) > nextAfter(span, beginOf(span, now));
}

bool isEndClockMistake(const engine::DateTime& end, const engine::DateTime& now, Span span) {
  return isClockMistake(end.addSeconds(-1), now, span);
}

std::optional<engine::DateTime> dateOf(std::string_view name) {
  const Stored stored = load();
  const auto found = stored.dates.find(std::string{name});
  if (found == stored.dates.end()) return std::nullopt;
  return engine::DateTime::parse(found->second, datePattern);
}

void keep(std::string_view name, const engine::DateTime& date) {
  Stored stored = load();
  stored.dates[std::string{name}] = date.format(datePattern);
  world().store.setString(storeKey, engine::json::write(stored));
}

std::vector<engine::DateTime> markedDays(std::string_view name) {
  const Stored stored = load();
  const auto found = stored.marked.find(std::string{name});
  std::vector<engine::DateTime> days;
  if (found == stored.marked.end()) return days;
  for (const std::string& text : found->second)
    if (const auto day = engine::DateTime::parse(text, datePattern)) days.push_back(*day);
  return days;
}

void keepMarked(std::string_view name, const engine::DateTime& day) {
  Stored stored = load();
  std::vector<std::string>& days = stored.marked[std::string{name}];
  const std::string text = day.format(datePattern);
  if (holds(days, text)) return;
  days.push_back(text);
  if (days.size() > markedDaysKept) days.erase(days.begin());
  world().store.setString(storeKey, engine::json::write(stored));
}

namespace {

bool wasMarked(std::string_view name, const engine::DateTime& day) {
  return dateOf(latestName(name)) == day || holds(markedDays(name), day);
}

}  // namespace

bool isLaterDay(std::string_view name, int dayOfMonth, const engine::DateTime& today) {
  const auto marked = dateOf(name);
  if (!marked || marked->day != dayOfMonth) return today.day != dayOfMonth;
  // A day comes once: after a clock far ahead came right, and on a clock put back into days marked before.
  if (wasMarked(name, today.date())) return false;
  return today.date() > *marked || isClockMistake(*marked, today, Span::day);
}

void markDay(std::string_view name, int& dayOfMonth, const engine::DateTime& today) {
  dayOfMonth = today.day;
  keep(name, today.date());
  keepMarked(name, today.date());
}

}  // namespace RecordDates
