/*
 * Turns board requests into SQL that runs when the backend does the work of the request, not when
 * the method is called, so the arguments are copied into that work. Values are stored as they
 * come; top() checks their types on reading, and a field of the wrong type counts as absent.
 */
#include "services/local/backend/LocalBoardDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "services/local/backend/LocalBackend.h"

namespace {

// The field becomes part of the SQL text, where no parameter can be bound, so only these names may
// get through.
bool isColumn(std::string_view field) { return field == "name" || field == "picture" || field == "score"; }

std::optional<std::string> textIn(const SQLite::Column& column) {
  if (!column.isText()) return std::nullopt;
  return column.getString();
}

std::optional<int> numberIn(const SQLite::Column& column) {
  // An integer such as 3000000000 does not fit an int and reads as absent instead of wrapping.
  if (!column.isInteger() || !std::in_range<int>(column.getInt64())) return std::nullopt;
  return column.getInt();
}

}  // namespace

Request<> LocalBoardDatabase::set(std::string board, std::string key, std::string field, Value value) {
  return backend_.serve("boards.write", [=](SQLite::Database& database) {
    if (!isColumn(field)) throw LocalBackend::Refusal{RequestError::Unknown};
    // Writes one field at a time: a new player's other columns stay NULL, and an existing player's
    // keep their values.
    SQLite::Statement write{database, fmt::format("INSERT INTO boards(board, player, {0}) VALUES(?, ?, ?) "
                                                  "ON CONFLICT DO UPDATE SET {0} = excluded.{0}",
                                                  field)};
    write.bind(1, board);
    write.bind(2, key);
    std::visit([&write](const auto& held) { write.bind(3, held); }, value);
    write.exec();
  });
}

Request<std::int64_t> LocalBoardDatabase::countFrom(std::string board, int score, std::string exceptKey) {
  return backend_.serve<std::int64_t>("boards.count", [=](SQLite::Database& database) {
    // The excepted player's row is counted and taken off: with five scores of at least 100, one of
    // them the player's, the result is 4.
    SQLite::Statement count{database,
                            "SELECT (SELECT count(*) FROM boards WHERE board = ?1 AND score >= ?2) - "
                            "(SELECT count(*) FROM boards WHERE board = ?1 AND player = ?3 AND score >= ?2)"};
    count.bind(1, board);
    count.bind(2, score);
    count.bind(3, exceptKey);
    count.executeStep();
    return count.getColumn(0).getInt64();
  });
}

Request<std::vector<BoardDatabase::Entry>> LocalBoardDatabase::top(std::string board, int count) {
  return backend_.serve<std::vector<Entry>>("boards.top", [=](SQLite::Database& database) {
    // Equal scores fall in descending order of player, which makes the cut at LIMIT repeatable.
    // Players without a score are NULL and come last.
    SQLite::Statement rows{database,
                           "SELECT player, name, picture, score FROM boards WHERE board = ? "
                           "ORDER BY score DESC, player DESC LIMIT ?"};
    rows.bind(1, board);
    rows.bind(2, count);
    std::vector<Entry> entries;
    while (rows.executeStep())
      entries.push_back({rows.getColumn(0).getString(), textIn(rows.getColumn(1)),
                         numberIn(rows.getColumn(2)), numberIn(rows.getColumn(3))});
    return entries;
  });
}
