#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

/// While it lives, every SQLite file opened passes through it, and it knows which of them hold bytes written
/// since their last sync to the disk: those that a power cut could take back. Open no database before it, and
/// close all before it ends.
class UnsyncedWrites {
 public:
  UnsyncedWrites();
  UnsyncedWrites(const UnsyncedWrites&) = delete;
  UnsyncedWrites& operator=(const UnsyncedWrites&) = delete;
  ~UnsyncedWrites();

  /// Whether a file whose name begins with that of `database` (its log beside it, say) has such bytes.
  bool anyOf(const std::filesystem::path& database) const;
  /// How often files whose names begin so have been synced to the disk.
  int syncsOf(const std::filesystem::path& database) const;

 private:
  struct File;

  static int open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags);
  /// The system's own `method` of the file, for the methods that have nothing to follow.
  template <auto method, class... Arguments>
  static auto passOn(sqlite3_file* file, Arguments... arguments);
  static sqlite3_vfs* real(sqlite3_vfs* self) {
    return static_cast<UnsyncedWrites*>(self->pAppData)->system_;
  }

  sqlite3_vfs* system_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  /// By path: whether it has been written since it was last synced.
  std::map<std::string, bool> unsynced_;
  std::map<std::string, int> syncs_;
  std::map<const File*, std::string> paths_;
};
