/*
 * Builds lists of points by evaluating a curve at even steps of t, and cuts or flattens such
 * lists. The curves are nested blends, all sampled by the same helper.
 */
#include "foundation/Belizer.h"

namespace Belizer {
namespace {

using engine::blend;

Vec3 quadratic(Vec3 p0, Vec3 p1, Vec3 p2, float t) { return blend(blend(p0, p1, t), blend(p1, p2, t), t); }

Path sample(int count, const std::function<Vec3(float)>& curve) {
  Path path;
  // Counting from 1 leaves out t = 0: a count of 4 gives 0.25, 0.5, 0.75 and 1. A count of 0 or
  // less gives an empty path.
  for (int i = 1; i <= count; ++i) path.push_back(curve(static_cast<float>(i) / static_cast<float>(count)));
  return path;
}

Path::const_iterator cutAt(const Path& path, int index) {
  // For five points, -1 becomes 0 and 9 becomes 5, so both halves stay valid and together make up
  // the whole path.
  return path.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(path));
}

}  // namespace

Path GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
  return sample(segmentNum, [&](float t) { return quadratic(startPoint, controlPoint, endPoint, t); });
}

Path GetRewardBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum, Vec3 end,
                         int segmentNum2) {
  Path path = GetBeizerList(startPoint, controlPoint, endPoint, segmentNum);
  // With the control point on the end, the distance left shrinks as (1 - t) squared: halfway
  // through, three quarters are covered.
  std::ranges::copy(GetBeizerList(endPoint, end, end, segmentNum2), std::back_inserter(path));
  return path;
}

Path CreatThreeBezierCurve(Vec3 startPoint, Vec3 endPoint, Vec3 middlePoint1, Vec3 middlePoint2,
                           int nultiple) {
  return sample(nultiple, [&](float t) {
    return blend(quadratic(startPoint, middlePoint1, middlePoint2, t),
                 quadratic(middlePoint1, middlePoint2, endPoint, t), t);
  });
}

Path GetBeizerListIndex(const Path& vectors, int index) { return {vectors.begin(), cutAt(vectors, index)}; }

Path GetLessBeizerListIndex(const Path& vectors, int index) { return {cutAt(vectors, index), vectors.end()}; }

Path& cleatPath(Path& vectors) {
  for (Vec3& point : vectors) point.z = 0;
  return vectors;
}

}  // namespace Belizer
