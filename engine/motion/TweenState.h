#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/motion/Ease.h"

namespace engine {

/// What a `Tween` handle refers to. A sequence is a tween with parts.
struct TweenState {
  /// Shows the change at an eased progress.
  using Apply = std::function<void(float)>;
  struct Part {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Handle<const Tracked> target;
  float duration = 0;
  /// Reads the starting value.
  std::function<Apply(TweenState&)> begin = {};
  Apply apply = {};

  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve = {};
  Callback onStart = {};
  Callback onUpdate = {};
  Callback onComplete = {};
  std::function<void(int)> onWaypoint = {};

  std::vector<Part> parts = {};  ///< In order of time.
  float lastAppendedAt = 0;

  float elapsed = 0;
  bool inSequence = false;
  bool started = false;
  bool over = false;

  bool playing() const { return !over && target; }
  /// `time` counts from the beginning of the delay.
  void runTo(float time);
  void kill();
};

}  // namespace engine
