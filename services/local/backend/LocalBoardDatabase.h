#pragma once

#include "services/BoardDatabase.h"

class LocalBackend;

/// The boards as one table, indexed by score, so that no request reads more rows than it must.
class LocalBoardDatabase final : public BoardDatabase {
 public:
  explicit LocalBoardDatabase(LocalBackend& backend) : backend_(backend) {}

  Request<> set(std::string board, std::string key, std::string field, Value value) override;
  Request<std::int64_t> countFrom(std::string board, int score, std::string exceptKey) override;
  Request<std::vector<Entry>> top(std::string board, int count) override;

 private:
  LocalBackend& backend_;
};
