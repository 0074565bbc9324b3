#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. The calendar is `Device::clock`.
struct Time {
  static constexpr float nominalDelta = 1.f / 60;

  float scale = 1;                 ///< 0 stops the game's time.
  float delta = nominalDelta;      ///< This frame, scaled.
  float realDelta = nominalDelta;  ///< This frame, unscaled.
  double now = 0;                  ///< Since the start, scaled.
  double realNow = 0;
  std::uint64_t frame = 0;
};

}  // namespace engine
