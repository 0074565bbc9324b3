/*
 * Draws a random flight between two points: a sampled Bezier path, a duration and an ease in time
 * with the wing beats. The distance decides the path: a short hop goes straight, a longer one gets
 * two random control points, bent aside when the ends are almost in line. The duration is drawn
 * before the ease, which is built from it.
 */
#include "butterfly/tree/Flight.h"

#include "foundation/Belizer.h"

namespace {

constexpr float longestHop = 2;
constexpr float longestSlowFlight = 5;
constexpr float speedLower = 4;
constexpr float speedMiddle = 4.5f;
constexpr float speedUpper = 5;
constexpr float WingsDownInterval = 0.1f;
constexpr float WingsUpInterval = 0.15f;
constexpr float speedCurveRate = 1.5f;
/// Ends no further apart than this on one axis would make a straight line, so the path is bent by `swerve`.
constexpr float inLine = 0.2f;
constexpr float swerve = 0.5f;

enum Axis { X, Y, Z };

struct Controls {
  Vec3 first;
  Vec3 second;
};

Vec3 anywhereBetween(Vec3 a, Vec3 b) {
  engine::Random& random = world().random;
  return {random.range(a.x, b.x), random.range(a.y, b.y), random.range(a.z, b.z)};
}

/// For ends that lie in a line along one axis: each control point lies to either side of it.
Controls swerving(Vec3 start, Vec3 end, Axis along) {
  const Axis across = along == X ? Y : X;
  // Both candidates are moved half a unit off the line, to opposite sides, and one is picked by
  // chance.
  const auto choose = [across](Vec3 one, Vec3 other, float line) {
    one[across] = line + swerve;
    other[across] = line - swerve;
    return world().random.chance(0.5f) ? one : other;
  };
  const std::array early{anywhereBetween(start, end), anywhereBetween(start, end)};
  const auto distanceLeft = [&](Vec3 point) { return std::abs(end[along] - point[along]); };
  Vec3 midway = start;
  // The early point nearer the end sets where the late ones begin, so the second control point
  // never lies behind the first.
  midway[along] = std::ranges::min(early, {}, distanceLeft)[along];
  const std::array late{anywhereBetween(midway, end), anywhereBetween(midway, end)};
  return {choose(early[0], early[1], start[across]), choose(late[0], late[1], end[across])};
}

/// The control points lie on the sides of the box between the ends. Most flights land level.
Controls sweeping(Vec3 start, Vec3 end) {
  const bool leavesLevel = world().random.chance(0.5f);
  // Landing is level with a chance of 0.5 + 0.5 * 0.8 = 0.9, and surely so after a level start.
  const bool landsLevel = leavesLevel || world().random.chance(0.8f);
  const auto beside = [&](Vec3 corner, bool level) {
    Vec3 point = anywhereBetween(start, end);
    point[level ? Y : X] = corner[level ? Y : X];
    return point;
  };
  return {beside(start, leavesLevel), beside(end, landsLevel)};
}

}  // namespace

Flight::Flight(Vec3 start, Vec3 end)
    : path(GetRandomBezierPath(start, end)),
      duration(GetFlyDuration(glm::distance(start, end))),
      animationCurve(SetCurveKeys(duration)),
      turns(glm::distance(start, end) > longestHop),
      landsRightwards(end.x >= start.x) {}

std::vector<Vec3> Flight::GetRandomBezierPath(Vec3 start, Vec3 end) {
  if (glm::distance(start, end) <= longestHop)
    return Belizer::GetBeizerList(start, (start + end) / 2.f, end, points);
  const Vec3 apart = glm::abs(end - start);
  const Controls controls = apart.x <= inLine   ? swerving(start, end, Y)
                            : apart.y <= inLine ? swerving(start, end, X)
                                                : sweeping(start, end);
  return Belizer::CreatThreeBezierCurve(start, end, controls.first, controls.second, points);
}

float Flight::GetFlyDuration(float distance) {
  return distance /
         world().random.range(speedMiddle, distance <= longestSlowFlight ? speedLower : speedUpper);
}

Curve Flight::SetCurveKeys(float duration) {
  Curve curve = Curve::linear();
  if (duration <= 0) return curve;
  // A full beat gains two strides, which is the beat's share of the whole time, so value and time
  // agree after each up-beat. In a flight of one second, the first down-beat ends at time 0.1 and
  // value 0.1875, the up-beat at 0.25 and 0.25.
  const float stride = (WingsDownInterval + WingsUpInterval) / duration / 2;
  float time = 0;
  float value = 0;
  for (bool down = true; time < 1; down = !down) {
    time += (down ? WingsDownInterval : WingsUpInterval) / duration;
    value += stride * (down ? speedCurveRate : 2 - speedCurveRate);
    if (time < 1 && value < 0.95f) curve.addKey(time, value);
  }
  curve.smoothTangents(-0.5f);
  return curve;
}
