#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// A stroke with round ends and joints through points in the node's space.
class Line final : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 8;

  void draw(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
