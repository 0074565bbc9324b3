#include "foundation/player/RecordDates.h"

#include <map>
#include <string>

#include "engine/device/Json.h"
#include "engine/device/SetAside.h"
#include "foundation/Engine.h"

namespace RecordDates {
namespace {

constexpr const char* datePattern = "%Y-%m-%d";

struct Stored {
  std::map<std::string, std::string> dates;
  JSON_FIELDS(dates)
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

}  // namespace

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

bool isLaterDay(std::string_view name, int dayOfMonth, const engine::DateTime& today) {
  const auto marked = dateOf(name);
  if (!marked || marked->day != dayOfMonth) return today.day != dayOfMonth;
  return today.date() > *marked;
}

void markDay(std::string_view name, int& dayOfMonth, const engine::DateTime& today) {
  dayOfMonth = today.day;
  keep(name, today.date());
}

}  // namespace RecordDates
