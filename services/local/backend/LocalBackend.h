#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "services/Request.h"

namespace SQLite {
class Database;
}

/// The one SQLite file behind sign-in, leaderboards, cloud storage and social accounts. Games that share it
/// are devices of one backend.
class LocalBackend : public engine::Tracked {
 public:
  /// Real seconds that every answer takes.
  static constexpr float latency = 0.15f;

  /// Thrown by the work of a request, to fail it for a particular reason.
  struct Refusal {
    RequestError reason;
  };

  explicit LocalBackend(std::filesystem::path file);
  ~LocalBackend();

  /// Opens the file on first use. Throws when it cannot.
  SQLite::Database& database();

  /// Answers with the result of `work(database)`, as far as the fault switch `name` lets it. Whatever `work`
  /// throws fails the request, and so does a hang of `timeLimit` seconds, if there is one.
  template <class T = std::monostate, class Work>
  Request<T> serve(std::string_view name, Work work, float timeLimit = 0) {
    const Request<T> request;
    const auto result = std::make_shared<T>();
    const auto compute = [work, result](SQLite::Database& opened) {
      if constexpr (std::is_same_v<T, std::monostate>) work(opened);
      else *result = work(opened);
    };
    schedule(name, timeLimit, compute, [request, result](RequestError error) {
      if (error == RequestError::None) request.succeed(std::move(*result));
      else request.fail(error);
    });
    return request;
  }

 private:
  using Job = std::function<void(SQLite::Database&)>;
  /// The work of a request that will be answered, and how it went once it is done.
  struct Answer {
    Job job;
    double due = 0;
    std::uint64_t postedIn = 0;
    std::optional<RequestError> outcome;
  };

  void schedule(std::string_view name, float timeLimit, Job job, std::function<void(RequestError)> finish);
  /// Does the work of the request being answered and of every other that is answered in this frame, so that
  /// it reaches the disk at once.
  void workDue(Answer& answering);
  void workTogether(const std::vector<Answer*>& due);
  RequestError attempt(const Job& job);

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> database_;
  std::vector<std::shared_ptr<Answer>> answers_;
};
