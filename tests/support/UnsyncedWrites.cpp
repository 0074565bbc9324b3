/*
 * Puts itself between SQLite and the system's file layer to note which files hold writes that no
 * sync has followed. Opening a file pairs the system's file with a File of its own; writes and
 * truncations then mark its path, successful syncs clear the mark and are counted, and other calls
 * are passed on. Marks and counts are kept by path, so they outlast the closing of a file.
 */
#include "tests/support/UnsyncedWrites.h"

#include <stdexcept>

/// What SQLite holds of an open file: this, with the system's file right behind it.
struct UnsyncedWrites::File {
  // Must come first: SQLite knows the whole block by a pointer to this member, and `of` casts that
  // pointer back.
  sqlite3_file base;
  UnsyncedWrites* owner;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  void written(bool unsynced) { owner->unsynced_[owner->paths_.at(this)] = unsynced; }
  void synced() {
    written(false);
    ++owner->syncs_[owner->paths_.at(this)];
  }
  static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
};

// Each method to pass on becomes its own plain function, as SQLite's table takes function pointers
// that carry no state.
template <auto method, class... Arguments>
auto UnsyncedWrites::passOn(sqlite3_file* file, Arguments... arguments) {
  sqlite3_file* real = File::of(file).real();
  return (real->pMethods->*method)(real, arguments...);
}

UnsyncedWrites::UnsyncedWrites() {
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  // The copy keeps the system's remaining functions, such as those for time and randomness, in
  // place.
  vfs_ = *system;
  vfs_.zName = "unsynced-writes";
  system_ = system;
  vfs_.pAppData = this;
  // SQLite allocates this many bytes for each file. If File takes 16 and the system's file 120, it
  // allocates 136, and `real` finds the second part at byte 16.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
  vfs_.xOpen = open;
  vfs_.xDelete = [](sqlite3_vfs* self, const char* name, int syncFolder) {
    return real(self)->xDelete(real(self), name, syncFolder);
  };
  vfs_.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* result) {
    return real(self)->xAccess(real(self), name, flags, result);
  };
  vfs_.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out) {
    return real(self)->xFullPathname(real(self), name, size, out);
  };

  methods_.xClose = [](sqlite3_file* file) {
    sqlite3_file* real = File::of(file).real();
    File::of(file).owner->paths_.erase(&File::of(file));
    return real->pMethods->xClose(real);
  };
  methods_.xRead = passOn<&sqlite3_io_methods::xRead>;
  methods_.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at) {
    File& own = File::of(file);
    // Marked before the write is tried, so that one which fails halfway counts as unsynced too.
    own.written(true);
    return own.real()->pMethods->xWrite(own.real(), bytes, size, at);
  };
  methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
    File& own = File::of(file);
    own.written(true);
    return own.real()->pMethods->xTruncate(own.real(), size);
  };
  methods_.xSync = [](sqlite3_file* file, int flags) {
    File& own = File::of(file);
    const int result = own.real()->pMethods->xSync(own.real(), flags);
    // A failed sync leaves the mark, since the bytes may not have reached the disk.
    if (result == SQLITE_OK) own.synced();
    return result;
  };
  methods_.xFileSize = passOn<&sqlite3_io_methods::xFileSize>;
  methods_.xLock = passOn<&sqlite3_io_methods::xLock>;
  methods_.xUnlock = passOn<&sqlite3_io_methods::xUnlock>;
  methods_.xCheckReservedLock = passOn<&sqlite3_io_methods::xCheckReservedLock>;
  methods_.xFileControl = passOn<&sqlite3_io_methods::xFileControl>;
  methods_.xSectorSize = passOn<&sqlite3_io_methods::xSectorSize>;
  methods_.xDeviceCharacteristics = passOn<&sqlite3_io_methods::xDeviceCharacteristics>;
  methods_.xShmMap = passOn<&sqlite3_io_methods::xShmMap>;
  methods_.xShmLock = passOn<&sqlite3_io_methods::xShmLock>;
  methods_.xShmBarrier = passOn<&sqlite3_io_methods::xShmBarrier>;
  methods_.xShmUnmap = passOn<&sqlite3_io_methods::xShmUnmap>;
  // Without them SQLite reads through `xRead`, which changes nothing here.
  methods_.xFetch = nullptr;
  methods_.xUnfetch = nullptr;
  // Version 2 has the shared memory methods that the write-ahead log needs; xFetch and xUnfetch
  // belong to version 3.
  methods_.iVersion = 2;

  // As the default it serves each database opened without naming a file layer. SQLite keeps the
  // pointer, so this object must stay in place until it is unregistered.
  if (sqlite3_vfs_register(&vfs_, /*makeDflt=*/1) != SQLITE_OK)
    throw std::runtime_error("the SQLite files cannot be followed");
}

UnsyncedWrites::~UnsyncedWrites() { sqlite3_vfs_unregister(&vfs_); }

int UnsyncedWrites::open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& own = File::of(file);
  // SQLite calls xClose after a failed open too unless the methods are null, so they are set only
  // once the system's file is open.
  own.base.pMethods = nullptr;
  const int result = real(self)->xOpen(real(self), name, own.real(), flags, outFlags);
  if (result != SQLITE_OK || !own.real()->pMethods) return result;
  auto* owner = static_cast<UnsyncedWrites*>(self->pAppData);
  own.owner = owner;
  owner->paths_[&own] = name ? name : "";
  own.base.pMethods = &owner->methods_;
  return result;
}

bool UnsyncedWrites::anyOf(const std::filesystem::path& database) const {
  // The prefix also takes in the files beside the database: for "a.db" these are "a.db-journal"
  // and "a.db-wal".
  for (const auto& [path, unsynced] : unsynced_)
    if (unsynced && path.starts_with(database.native())) return true;
  return false;
}

int UnsyncedWrites::syncsOf(const std::filesystem::path& database) const {
  int syncs = 0;
  for (const auto& [path, count] : syncs_)
    if (path.starts_with(database.native())) syncs += count;
  return syncs;
}
