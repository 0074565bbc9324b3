#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

/// A row of the word database. The game reads only the word and its definition.
struct Word {
  std::string key;
  std::string valueType;
  std::string valueInt;
  std::string valueString;  ///< The definition.
  std::string valueFloat;
  std::string valueLong;

  std::string ToString() const;
};

/// The connection to the data folder's copy of a word database that ships with the game.
class DataService {
 public:
  /// Makes the copy when there is none, or none that can be read. A sound one is never replaced.
  explicit DataService(const std::string& DatabaseName);
  ~DataService();

  /// The row of exactly that word.
  std::optional<Word> getAttrabute(const std::string& name) const;

 private:
  bool open(const std::filesystem::path& path);

  std::unique_ptr<SQLite::Database> _connection;  ///< Null when no copy could be made: then no word is known.
};
