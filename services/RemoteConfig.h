#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/device/DateTime.h"

/// The game's switches and values, as set on the backend. Fetched values count only once they are activated,
/// and then stay active across runs. Its fault switches are "backend.dependencies" and "config.fetch".
class RemoteConfig {
 public:
  using Value = std::variant<bool, double, std::string>;
  using Values = std::map<std::string, Value>;

  struct FetchInfo {
    enum class Status { Pending, Success, Throttled, Error, Cancelled };
    Status status = Status::Pending;
    engine::DateTime fetchTime;
    engine::DateTime throttledUntil;
  };

  virtual ~RemoteConfig() = default;

  /// Whether the backend's services can run on this device at all: "Available", or what is wrong.
  virtual void checkDependencies(const engine::Tracked& owner,
                                 std::function<void(const std::string& status)> done) = 0;
  virtual void setDefaults(Values defaults, const engine::Tracked& owner, engine::Callback done) = 0;
  /// `done` runs whatever the outcome, which `lastFetch` then tells.
  virtual void fetch(const engine::Tracked& owner, engine::Callback done) = 0;
  virtual void activate(const engine::Tracked& owner, engine::Callback done) = 0;
  virtual FetchInfo lastFetch() const = 0;
  /// Of a key that has a default, and always in that default's form: any other counts as no value.
  virtual Value value(const std::string& key) const = 0;
};
