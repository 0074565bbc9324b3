/*
 * Guards a data folder with a lock file and keeps string pairs in one SQLite table. The
 * constructor takes the lock, `load` must then open the database before `write` can use it, and
 * the lock is held through both. `load` tries a second time with a new file if the first proves
 * damaged. `write` commits either quickly or durably, and `synced_` remembers whether quick
 * commits still wait to be forced to the disk.
 */
#include "engine/device/StoreFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/device/Failure.h"
#include "engine/device/Log.h"
#include "engine/device/SetAside.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A tool that inspects the file may hold it for a moment; a write does not wait for that, but tries again.
constexpr int openingPatienceMillis = 2000;

/// A commit to the write-ahead log is atomic without waiting for the disk. Only a durable write waits, and it
/// also folds the log into the file, which a quick write puts off, though not until that would hold up a
/// frame.
constexpr const char* durableMode = "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 500";
constexpr const char* quickMode = "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 1000";

// Decides whether `load` may replace the file. SQLITE_BUSY, for one, is not among these codes, so
// a file that another tool holds for too long stays in place.
bool blamesTheFile(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_CANTOPEN || code == SQLITE_ERROR;
}

void checkpointOnClose(SQLite::Database& database, bool enabled) {
  // The option is a negative one: 1 turns the checkpoint off.
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace

StoreFile::StoreFile(const fs::path& folder)
    : path_(folder / "store.db"),
      lock_(open((folder / "store.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  // The system drops this lock when the process ends, however it ends, so a lock file left by a
  // crash blocks nobody.
  if (lock_.isOpen() && flock(lock_.number(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK)
    throw FatalError(fmt::format("another copy is already running on {}", folder.native()));
  throw FatalError(
      fmt::format("cannot write to the data folder {}: {}", folder.native(), std::strerror(errno)));
}

StoreFile::Values StoreFile::load() {
  try {
    // The inner block allows one retry. If moving the file or the second opening fails, the outer
    // block turns that into a `FatalError`.
    try {
      return openAndRead();
    } catch (const SQLite::Exception& failure) {
      if (!blamesTheFile(failure)) throw;
      moveAside(failure.what());
      return openAndRead();
    }
  } catch (const std::runtime_error& failure) {
    throw FatalError(fmt::format("cannot open {}: {}", path_.native(), failure.what()));
  }
}

StoreFile::Values StoreFile::openAndRead() {
  auto& database =
      database_.emplace(path_.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, openingPatienceMillis);
  checkpointOnClose(database, false);  // Until it has proved sound, closing must not change the file.
  if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
    // This code is one that `blamesTheFile` accepts, so `load` moves the file aside.
    throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
  }
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  database.exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");

  Values values;
  for (SQLite::Statement rows(database, "SELECT key, value FROM kv"); rows.executeStep();) {
    values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
  }
  checkpointOnClose(database, true);
  // The patience was for opening only. From here a locked file makes a write fail at once instead
  // of holding up the caller.
  database.setBusyTimeout(0);
  return values;
}

void StoreFile::moveAside(const char* reason) {
  // The database is closed before its files are renamed. As the checkpoint on close is still off,
  // the log is not folded in and moves along with the file.
  database_.reset();
  const fs::path aside = moveFileAside(path_, {"-wal", "-shm", "-journal"});
  log::warn("The saved data cannot be read ({}). It is kept as {}, and the game starts afresh.", reason,
            aside.native());
}

void StoreFile::write(const std::set<std::string>& keys, const Values& values, bool durably,
                      const std::function<void()>& step) {
  if (!keys.empty()) {
    // SQLite does not let the synchronous mode change inside a transaction, so it is set before
    // `commit` begins one.
    database_->exec(durably ? durableMode : quickMode);
    commit(keys, values, step);
    // Reached only if the commit did not throw. A quick one leaves this false, so that a later
    // flush without changed keys still has something to do.
    synced_ = durably;
  } else if (durably && !synced_) {
    // There are no rows to write, but earlier quick commits may not have reached the disk; the
    // checkpoint syncs the log and copies it into the file.
    database_->exec("PRAGMA wal_checkpoint");
    synced_ = true;
  }
}

void StoreFile::commit(const std::set<std::string>& keys, const Values& values,
                       const std::function<void()>& step) {
  const auto stepDone = [&step] {
    if (step) step();
  };
  stepDone();
  // If a row throws, the destructor rolls back those before it.
  SQLite::Transaction transaction(*database_);
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    const bool kept = entry != values.end();
    SQLite::Statement change(
        *database_, kept ? "REPLACE INTO kv(key, value) VALUES(?, ?)" : "DELETE FROM kv WHERE key = ?");
    // SQLite gets only pointers here, which is enough because the key and value outlive the
    // statement.
    change.bindNoCopy(1, key);
    if (kept) change.bindNoCopy(2, entry->second);
    change.exec();
    stepDone();
  }
  transaction.commit();
  stepDone();
}

}  // namespace engine
