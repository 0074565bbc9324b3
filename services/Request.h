#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// Why a request to the backend failed.
enum class RequestError { None = 0, Unknown = -13000, NoSuchObject = -13010, OutOfTime = -13030 };

/// The answer of a service, which arrives in a later frame or never. Copies share it, and the service does
/// its work whether or not anyone still holds one.
///
///     const auto tally = database.countFrom(board, score);
///     co_await tally.completion();
///     if (tally.ok()) place = tally.value();
template <class T = std::monostate>
class Request {
 public:
  bool done() const { return ok() || error() != RequestError::None; }
  bool ok() const { return state_->value.has_value(); }
  const T& value() const { return state_->value.value(); }
  RequestError error() const { return state_->error; }

  engine::Routine completion() const { return await(*this); }
  /// Calls back on completion, unless `owner` is gone by then. A request has one such listener.
  void then(const engine::Tracked& owner, std::function<void(const Request&)> listener) const {
    state_->owner = &owner;
    state_->listener = std::move(listener);
  }

  // For the service.
  void succeed(T result = {}) const {
    state_->value = std::move(result);
    announce();
  }
  void fail(RequestError reason = RequestError::Unknown) const {
    state_->error = reason;
    announce();
  }

 private:
  struct State {
    std::optional<T> value;
    RequestError error = RequestError::None;
    engine::Handle<const engine::Tracked> owner;
    std::function<void(const Request&)> listener;
  };

  static engine::Routine await(Request request) {
    while (!request.done()) co_await engine::nextFrame();
  }
  void announce() const {
    if (state_->owner) std::exchange(state_->listener, {})(*this);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};
