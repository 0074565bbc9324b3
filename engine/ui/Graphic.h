#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Painter;

/// A component that shows something in its node's rectangle.
class Graphic : public Component {
 public:
  Color color;
  /// Takes presses within the rectangle, and so keeps them from whatever lies behind.
  bool hitTarget = false;
  /// Widens the rectangle for presses.
  Vec2 hitMargin{0};
  /// Soft light or shade, as a glow or a blurred shadow, that looks the same at a quarter of the screen's
  /// resolution and lies beneath the figure that it adorns. Below a node that `drawsSoftFirst` it is drawn
  /// so, with the others of its kind, before all else there; elsewhere it is drawn in its place.
  bool soft = false;

  /// `rect` is the node's rectangle; the painter is set to the node's space, alpha and clip.
  virtual void draw(Painter& painter, const Rect& rect) = 0;
  /// All that `draw` may cover, in the node's space, or none where that is not known.
  virtual std::optional<Rect> bounds(const Rect&) const { return std::nullopt; }
};

/// Takes presses and shows nothing.
class HitArea final : public Graphic {
 public:
  HitArea() { hitTarget = true; }
  void draw(Painter&, const Rect&) override {}
};

}  // namespace engine
