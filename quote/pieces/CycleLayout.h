#pragma once

#include "foundation/Engine.h"

/// Sets its node's children on a circle, clockwise.
class CycleLayout : public Component {
 public:
  float Radius = 275;
  float StartAngle = 90;
  /// Turns each child's top away from the centre.
  bool IsAutoRotateSelfToCenter = true;

  /// Where piece `index` of `count` lies on such a circle.
  static Vec2 placeOf(int index, int count, float startAngle, float radius);
  void SetCycleLayout();
};
