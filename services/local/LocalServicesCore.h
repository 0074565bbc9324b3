#pragma once

#include "services/Faults.h"
#include "services/ServicesCore.h"

/// Has nothing to start, and only obeys its fault switch.
class LocalServicesCore final : public ServicesCore {
 public:
  void initialize(const engine::Tracked& owner, engine::Callback ready, engine::Callback failed) override {
    faults().ignoringConnection().answer("core", owner, std::move(ready), std::move(failed));
  }
};
