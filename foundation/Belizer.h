#pragma once

#include "foundation/Engine.h"

/// Flight paths for path tweens: Bezier curves sampled at even steps. A path leaves its start out and ends
/// exactly on its end.
namespace Belizer {

using Path = std::vector<Vec3>;

/// A quadratic curve.
Path GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);
/// That curve, then a straight run that slows down into `end`.
Path GetRewardBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum, Vec3 end,
                         int segmentNum2);
/// A cubic curve. The end comes before the control points.
Path CreatThreeBezierCurve(Vec3 startPoint, Vec3 endPoint, Vec3 middlePoint1, Vec3 middlePoint2,
                           int nultiple);

/// The points before `index`, and those from it on.
Path GetBeizerListIndex(const Path& vectors, int index);
Path GetLessBeizerListIndex(const Path& vectors, int index);
/// Sets every z to 0.
Path& cleatPath(Path& vectors);

}  // namespace Belizer
