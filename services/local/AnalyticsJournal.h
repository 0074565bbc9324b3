#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "services/Properties.h"

/// What the game would have told the outside world, one JSON object a line. Nothing leaves the machine.
/// Reached as `service<AnalyticsJournal>()`.
class AnalyticsJournal {
 public:
  struct Entry {
    std::string service;  ///< "product", "design", "app", "attribution", ...
    std::string kind;     ///< "event", "user_set", ...
    std::string name;
    Properties properties;

    /// That property as text; empty when there is none.
    std::string operator[](std::string_view key) const;
  };

  /// When the file outgrows `maxBytes` it becomes "<file>.1", replacing the one before.
  explicit AnalyticsJournal(std::filesystem::path file, std::uintmax_t maxBytes = 2'000'000);

  void record(Entry entry);

  /// The latest entries of this run, oldest first.
  const std::deque<Entry>& recent() const { return recent_; }
  /// Those of them with that name, from one service or from any.
  std::vector<Entry> named(std::string_view name, std::string_view service = {}) const;
  void forgetRecent() { recent_.clear(); }

 private:
  void append(const std::string& line);

  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
  std::ofstream file_;
  std::deque<Entry> recent_;
};

/// Adds an entry to the world's journal.
void writeToJournal(std::string_view service, std::string_view kind, std::string_view name,
                    Properties properties = {});
