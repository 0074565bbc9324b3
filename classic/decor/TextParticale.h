#pragma once

#include <vector>

#include "foundation/Engine.h"

/// Keeps its node's children, the markers, on a cubic Bezier curve between four nodes that may move.
class TextParticale : public Component {
 public:
  Node* p1 = nullptr;  ///< The start.
  Node* p2 = nullptr;  ///< The end.
  Node* p3 = nullptr;  ///< The first control point.
  Node* p4 = nullptr;
  Template<> point;
  int nultiple = 12;  ///< Steps of the curve, and so markers.

  std::vector<Vec3> allPoints;  ///< In the world, from the start to the end.

  /// Fills `allPoints`, and makes the markers if there are none yet.
  void CreatThreeBezierCurve(Vec3 startPoint, Vec3 endPoint, Vec3 middlePoint1, Vec3 middlePoint2);

 protected:
  void update() override;
};
