/*
 * Looks words up in an SQLite file in the data folder, and installs the packaged copy when that
 * file is absent or unreadable. The constructor settles on a file through open(), which keeps a
 * connection only after a trial query. Lookups then go through findRow(), and a failure there is
 * logged and looks to the caller like an unknown word.
 */
#include "classic/dictionary/DataService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "foundation/Engine.h"

namespace {

std::optional<Word> findRow(const SQLite::Database& database, const std::string& key) {
  SQLite::Statement query{database,
                          "SELECT key, valueType, valueInt, valueString, valueFloat, valueLong "
                          "FROM Word WHERE key = ? LIMIT 1"};
  // Bound as a parameter, so a quote in the word stays data and cannot alter the query.
  query.bind(1, key);
  if (!query.executeStep()) return std::nullopt;
  const auto column = [&query](int index) { return query.getColumn(index).getString(); };
  // The columns must be selected in the order of Word's fields, which are filled by position.
  return Word{column(0), column(1), column(2), column(3), column(4), column(5)};
}

bool copyPackaged(const std::string& name, const std::filesystem::path& path) {
  engine::log::info("Database not in Persistent path");
  const std::optional<std::string> bytes = world().resources.text(name);
  if (!bytes || !engine::writeFileAtomically(path, *bytes)) return false;
  engine::log::info("Database written");
  return true;
}

}  // namespace

std::string Word::ToString() const {
  return fmt::format("[Word: key={}, valueType={}, valueInt={}, valueString={}, valueFloat={}, valueLong={}]",
                     key, valueType, valueInt, valueString, valueFloat, valueLong);
}

DataService::DataService(const std::string& DatabaseName) {
  const std::filesystem::path path = world().options.dataDir / DatabaseName;
  std::error_code unreadable;
  // Existence is tested first, because OPEN_CREATE would make an empty database of a missing file.
  const bool hasSoundCopy = std::filesystem::exists(path, unreadable) && open(path);
  if (hasSoundCopy || (copyPackaged(DatabaseName, path) && open(path)))
    engine::log::info("Final PATH: {}", path.native());
  else engine::log::error("There is no word database, so extra words and definitions will be missing");
}

// Defined here, where SQLite::Database is a complete type, as the unique_ptr needs to delete it.
DataService::~DataService() = default;

bool DataService::open(const std::filesystem::path& path) {
  try {
    auto database =
        std::make_unique<SQLite::Database>(path.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Any file opens; only a query shows that it is whole and has the table.
    findRow(*database, {});
    // Reached only if the query did not throw; otherwise the local connection closes and
    // `_connection` stays null.
    _connection = std::move(database);
    return true;
  } catch (const SQLite::Exception& failure) {
    engine::log::warn("Cannot read {}: {}", path.native(), failure.what());
    return false;
  }
}

std::optional<Word> DataService::getAttrabute(const std::string& name) const {
  try {
    return _connection ? findRow(*_connection, name) : std::nullopt;
  } catch (const SQLite::Exception& failure) {
    engine::log::error("Cannot look up {}: {}", name, failure.what());
    return std::nullopt;
  }
}
