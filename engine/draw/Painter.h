#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Collects a frame's triangles into batches.
class Painter {
 public:
  /// Where the next graphic goes.
  struct Context {
    Matrix toScreen{1};  ///< From the node's space to pixels, counted from the lower left; z is dropped.
    float alpha = 1;
    Rect clip;  ///< In pixels.
  };

  void setContext(const Context& context) { context_ = context; }

 private:
  Context context_;
};

}  // namespace engine
