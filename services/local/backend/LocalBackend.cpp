#include "services/local/backend/LocalBackend.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/World.h"
#include "services/Faults.h"

namespace {

/// How long a request waits for another device's write before it fails.
constexpr int patienceMillis = 250;

// A server answers for a write only once it is on its disk: a backup or a login that it has confirmed must
// outlast a power cut, which with a log that is synced only at checkpoints it need not. The fields of a
// board's entry have no declared type, so that they keep whatever a device writes.
constexpr const char* schema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, device TEXT UNIQUE NOT NULL);
  CREATE TABLE IF NOT EXISTS boards(board TEXT, player TEXT, name, picture, score,
                                    PRIMARY KEY(board, player)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS boards_by_score ON boards(board, score);
  CREATE TABLE IF NOT EXISTS objects(address TEXT PRIMARY KEY, content BLOB NOT NULL, metadata TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL COLLATE NOCASE,
                                      profile TEXT);
)";

}  // namespace

LocalBackend::LocalBackend(std::filesystem::path file) : file_(std::move(file)) {}

LocalBackend::~LocalBackend() = default;

SQLite::Database& LocalBackend::database() {
  if (database_) return *database_;
  std::filesystem::create_directories(file_.parent_path());
  auto opened = std::make_unique<SQLite::Database>(
      file_.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, patienceMillis);
  opened->exec(schema);
  database_ = std::move(opened);
  return *database_;
}

void LocalBackend::schedule(std::string_view name, float timeLimit, Job job,
                            std::function<void(RequestError)> finish) {
  if (timeLimit > 0 && faults().modeOf(name) == Faults::Mode::Hang)
    return engine::world().post(
        *this, [finish] { finish(RequestError::OutOfTime); }, timeLimit);
  faults().answer(
      name, *this, [this, job, finish] { finish(attempt(job)); }, [finish] { finish(RequestError::Unknown); },
      latency);
}

RequestError LocalBackend::attempt(const Job& job) {
  try {
    job(database());
    return RequestError::None;
  } catch (const Refusal& refusal) {
    return refusal.reason;
  } catch (const std::runtime_error& failure) {
    engine::log::warn("The local backend failed a request: {}", failure.what());
    return RequestError::Unknown;
  }
}
