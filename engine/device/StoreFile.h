#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/device/Descriptor.h"

namespace engine {

/// The database behind the `Store`, and the lock that keeps other processes away from it.
class StoreFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// Takes the folder's lock, or throws `FatalError`.
  explicit StoreFile(const std::filesystem::path& folder);

  /// Opens the database. A damaged one is moved aside for a new one. Throws `FatalError` when the fault lies
  /// elsewhere, as with a full disk, since the file may then be perfectly good.
  Values load();
  /// Brings the rows of `keys` in line with `values`, all or none, calling `step` between the steps of it.
  /// Throws `SQLite::Exception`.
  void write(const std::set<std::string>& keys, const Values& values, bool durably,
             const std::function<void()>& step);

 private:
  Values openAndRead();
  void moveAside(const char* reason);
  void commit(const std::set<std::string>& keys, const Values& values, const std::function<void()>& step);

  std::filesystem::path path_;
  Descriptor lock_;
  std::optional<SQLite::Database> database_;
  bool synced_ = true;  ///< Whether every commit is known to be on the disk itself.
};

}  // namespace engine
