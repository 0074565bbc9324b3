#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/device/Log.h"

/// Something that must always hold does not.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What must hold after every frame, whatever the player does, across restarts too.
class Watchdog {
 public:
  /// Throws `Broken` on a logged error that no fault switch explains, on coins below zero, and on progress
  /// that went backwards other than by a restore or a deletion.
  void check();
  /// From now on, the errors that the switches in force cause are expected.
  void noteFaults();

 private:
  void checkLog();
  void checkProgress();

  engine::log::Capture log_;
  bool backendMayBeMissing_ = false;
  std::optional<std::array<int, 3>> progress_;
};
