/*
 * Sets up the culling of a vertical list when it wakes, with a direction of {0, -1} because each
 * row lies below the one before.
 */
#pragma once

#include "foundation/scroll/CullingScrollControl.h"

namespace VelmoraGame {

/// A culled list of rows.
class VerticalScrollControl : public CullingScrollControl {
 public:
  float verticalItemHeight = 0;
  float VerticalItemSpacing = 0;

 protected:
  void awake() override {
    mScrollRect->horizontal = false;
    setUp({0, -1}, verticalItemHeight, VerticalItemSpacing);
  }
};

}  // namespace VelmoraGame
