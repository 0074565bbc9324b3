#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "tools/driver/Driver.h"

/// How far the node goes in each of the next frames in which it moves, up to `frames` frames.
inline std::vector<float> stridesOf(Driver& game, const Node& node, int frames) {
  std::vector<float> strides;
  Vec3 last = node.position();
  for (int frame = 0; frame < frames && node.activeInScene(); ++frame) {
    game.step();
    const float stride = glm::distance(node.position(), last);
    if (stride > 1e-5f) strides.push_back(stride);
    last = node.position();
  }
  return strides;
}

/// Whether a flight kept an even pace: its first and last frames may be cut short.
inline bool evenPace(std::vector<float> strides) {
  if (strides.size() < 4) return false;
  const auto whole = std::span{strides}.subspan(1, strides.size() - 2);
  return std::ranges::min(whole) > 0.8f * std::ranges::max(whole);
}
