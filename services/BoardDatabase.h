#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/Request.h"

/// The leaderboards that all devices share. A board is named by its path, "LEADERBOARD/MONTHLIST/World", and
/// holds one entry per player. Its fault switches are "boards.write", "boards.count" and "boards.top".
class BoardDatabase {
 public:
  using Value = std::variant<int, std::string>;
  /// Fields are written one by one, by any device, so each may be missing or of the wrong form.
  struct Entry {
    std::string key;
    std::optional<std::string> name;
    std::optional<int> picture;
    std::optional<int> score;
  };

  virtual ~BoardDatabase() = default;

  /// `field` is "name", "picture" or "score".
  virtual Request<> set(std::string board, std::string key, std::string field, Value value) = 0;
  /// The number of entries that score at least `score`, not counting the one of `exceptKey`.
  virtual Request<std::int64_t> countFrom(std::string board, int score, std::string exceptKey = {}) = 0;
  /// The `count` best entries, highest first.
  virtual Request<std::vector<Entry>> top(std::string board, int count) = 0;
};
