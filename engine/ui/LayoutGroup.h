#pragma once

#include "engine/core/Node.h"

namespace engine {

/// Lines up the active children of its node, keeping their sizes: in a row, a column, or a grid.
class LayoutGroup final : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  struct Options {
    /// Children to a line: 1 makes a column, 0 a single row.
    int columns = 0;
    Vec2 spacing{0};
    Padding padding = {};
    /// Where the block lies in the node: (0, 1) is the top left.
    Vec2 alignment{0.5f};
    /// Sizes the node to the block.
    bool fitWidth = false;
    bool fitHeight = false;
  };

  explicit LayoutGroup(Options chosen) : options(chosen) {}

  Options options;

  /// Places the children now, rather than at the end of the frame.
  void arrange();

 protected:
  void layout() override { arrange(); }
};

}  // namespace engine
