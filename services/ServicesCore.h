#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

/// What the store and the ad layer's remote configuration run on. It needs no connection to start. Its fault
/// switch is "core".
class ServicesCore {
 public:
  virtual ~ServicesCore() = default;

  virtual void initialize(const engine::Tracked& owner, engine::Callback ready, engine::Callback failed) = 0;
};
