#pragma once

#include "foundation/Engine.h"

/// Frames a tree scene, which is equally high on every screen. A screen that is narrower than the design
/// would cut off the crown, so there the tree is drawn smaller, standing on the same spot.
class ButterFlyCamera : public Component {
 public:
  static constexpr float orthographicSize = 9.6f;  ///< Half the height shown.
  static constexpr float designAspect = 0.5625f;

  Canvas* _camera = nullptr;
  Node* subject = nullptr;  ///< The tree with all that sits on it.
  Vec2 foot{0};             ///< Of the subject.

 protected:
  void awake() override;
};
