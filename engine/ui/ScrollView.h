#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

/// Moves `content`, a child of its node, under drags and the wheel, with inertia and elastic ends.
/// Content that is smaller than the view rests at its top left. Code may move the content too.
class ScrollView final : public Component, public DragHandler {
 public:
  Node* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  /// The share of its speed that the content keeps after a second.
  float decelerationRate = 0.135f;
  Vec2 velocity{0};
  /// With the content's anchored position, whenever that has changed.
  Signal<Vec2> onValueChanged;

  bool dragging() const { return dragging_; }
  /// Puts the content back within its ends at once, and stops it.
  void settle();

  void onTouch(const PointerEvent&) override { velocity = Vec2{0}; }
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void onWheel(float notches) override;

 protected:
  void onDisable() override;
  void lateUpdate() override;

 private:
  Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 overshoot() const;
  void coast(float duration);

  Vec2 grabbedAt_{0};
  Vec2 stretch_{0};  ///< What the elastic has swallowed of this drag.
  Vec2 draggedThisFrame_{0};
  Vec2 lastPosition_{0};
  bool dragging_ = false;
};

}  // namespace engine
