#pragma once

#include <vector>

#include "foundation/Engine.h"

/// The way of one butterfly from perch to perch, drawn by chance. Distances are in the scene's units.
struct Flight {
  static constexpr int points = 80;

  Flight(Vec3 start, Vec3 end);

  static std::vector<Vec3> GetRandomBezierPath(Vec3 start, Vec3 end);
  static float GetFlyDuration(float distance);
  /// An ease that surges with each down-beat of the wings and slackens with each up-beat.
  static Curve SetCurveKeys(float duration);

  std::vector<Vec3> path;
  float duration;
  Curve animationCurve;
  bool turns;  ///< Faces the way it goes; on a short hop it stays upright.
  bool landsRightwards;
};
