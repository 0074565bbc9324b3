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
  const Faults::Mode mode = faults().modeOf(name);
  if (timeLimit > 0 && mode == Faults::Mode::Hang)
    return engine::world().post(
        *this, [finish] { finish(RequestError::OutOfTime); }, timeLimit);
  const engine::Time& time = engine::world().time;
  // Due as the world reckons a posted answer to be.
  auto answer = std::make_shared<Answer>(Answer{std::move(job), time.realNow + latency, time.frame});
  // Only the work of a request that will be answered may be done with that of others.
  if (mode == Faults::Mode::Ok) answers_.push_back(answer);
  faults().answer(
      name, *this,
      [this, answer, finish] {
        if (!answer->outcome) workDue(*answer);
        std::erase(answers_, answer);
        finish(*answer->outcome);
      },
      [finish] { finish(RequestError::Unknown); }, latency);
}

void LocalBackend::workDue(Answer& answering) {
  const engine::Time& time = engine::world().time;
  std::vector<Answer*> due{&answering};
  for (const auto& answer : answers_)
    if (answer.get() != &answering && !answer->outcome && answer->postedIn < time.frame &&
        answer->due <= time.realNow)
      due.push_back(answer.get());
  if (due.size() > 1) workTogether(due);
  for (Answer* answer : due)
    if (!answer->outcome) answer->outcome = attempt(answer->job);
}

// A commit waits for the disk, and each one costs the frame a share of its time in the system: the work of
// one frame is committed once, before any of it is answered. Each request keeps its own outcome, for a
// failure rolls back only its own work. Where another device holds the file too long, each goes on its own,
// as it would alone.
void LocalBackend::workTogether(const std::vector<Answer*>& due) {
  try {
    SQLite::Database& opened = database();
    SQLite::Transaction together{opened, SQLite::TransactionBehavior::IMMEDIATE};
    for (Answer* answer : due) {
      opened.exec("SAVEPOINT request");
      answer->outcome = attempt(answer->job);
      if (*answer->outcome != RequestError::None) opened.exec("ROLLBACK TO request");
      opened.exec("RELEASE request");
    }
    together.commit();
  } catch (const std::runtime_error& failure) {
    for (Answer* answer : due) answer->outcome.reset();
    engine::log::info("The local backend works on its requests one by one: {}", failure.what());
  }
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
