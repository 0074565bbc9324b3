#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Made by the three functions below.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

inline Wait nextFrame() { return {Wait::Kind::NextFrame}; }
/// After this frame is drawn; after the next one when this frame's end has been reached already.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Game time. Lasts at least one frame.
inline Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }

/// Work spread over frames: a coroutine that may `co_await` a `Wait` or another routine.
/// It does nothing until it is started or awaited. Take arguments by value, and never write one as a
/// capturing lambda: references and captures are gone by the second step.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs up to the next wait and returns it, or null once the routine has ended.
  const Wait* step();

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
  Wait wait;
  Routine awaited;

  Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Wait next) {
    wait = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& inner) {
    awaited = std::move(inner);
    return {};
  }
};

}  // namespace engine
