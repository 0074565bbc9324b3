/*
 * Turns each recorded entry into one line of JSON, appends it to a file of limited size and keeps
 * the entry in memory. `record` drives this: `lineOf` builds the text, `append` writes it, and the
 * entry then joins the recent ones. `named` searches only that memory, so it sees neither earlier
 * runs nor entries that the limit has pushed out.
 */
#include "services/local/AnalyticsJournal.h"

#include "engine/core/World.h"
#include "engine/device/Json.h"

namespace {

namespace json = engine::json;

constexpr std::size_t recentLimit = 5000;

void put(json::Writer& out, const PropertyValue& value) {
  std::visit(
      [&]<class T>(const T& held) {
        // Dates go out as the text that the property value gives for them; the other types are
        // left to the JSON writer.
        if constexpr (std::is_same_v<T, engine::DateTime>) out.text(value.text());
        else json::put(out, held);
      },
      value.variant());
}

std::string lineOf(const AnalyticsJournal::Entry& entry) {
  const Properties heading{{"time", engine::world().clock.now()},
                           {"service", entry.service},
                           {"kind", entry.kind},
                           {"name", entry.name}};
  json::Writer out;
  const auto putAll = [&out](const Properties& properties) {
    for (const auto& [key, value] : properties) {
      out.name(key);
      put(out, value);
    }
  };
  out.open('{');
  putAll(heading);
  // The entry's own properties are nested, so that one called "name" or "time" cannot clash with
  // the heading.
  out.name("properties");
  out.open('{');
  putAll(entry.properties);
  out.close('}');
  out.close('}');
  return out.take();
}

}  // namespace

std::string AnalyticsJournal::Entry::operator[](std::string_view key) const {
  const auto found = std::ranges::find(properties, key, &Property::key);
  return found == properties.end() ? std::string{} : found->value.text();
}

// Starting at the end lets `tellp` give the size that the file already has, which `append`
// compares with the limit.
AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, std::uintmax_t maxBytes)
    : path_(std::move(file)), maxBytes_(maxBytes), file_(path_, std::ios::app | std::ios::ate) {}

void AnalyticsJournal::record(Entry entry) {
  // The line must be built first, since the next step moves the entry away.
  append(lineOf(entry));
  recent_.push_back(std::move(entry));
  if (recent_.size() > recentLimit) recent_.pop_front();
}

std::vector<AnalyticsJournal::Entry> AnalyticsJournal::named(std::string_view name,
                                                             std::string_view service) const {
  std::vector<Entry> found;
  std::ranges::copy_if(recent_, std::back_inserter(found), [&](const Entry& entry) {
    return entry.name == name && (service.empty() || entry.service == service);
  });
  return found;
}

void AnalyticsJournal::append(const std::string& line) {
  // With a limit of 2,000,000, a file of 1,999,950 bytes is renamed before a line of 50 is
  // written, as the sum reaches the limit.
  if (file_ && static_cast<std::uintmax_t>(file_.tellp()) + line.size() >= maxBytes_) {
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    file_ = std::ofstream(path_, std::ios::app | std::ios::ate);
  }
  // In one write, since other devices may be appending to the same file.
  file_ << line + '\n' << std::flush;
}

void writeToJournal(std::string_view service, std::string_view kind, std::string_view name,
                    Properties properties) {
  engine::service<AnalyticsJournal>().record(
      {std::string{service}, std::string{kind}, std::string{name}, std::move(properties)});
}
