#include "engine/ui/Line.h"

#include <optional>

#include "engine/draw/Contour.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// The stroke from one point to another, round at both ends.
Mesh capsule(Vec2 from, Vec2 to, float radius, Color color, float pixel) {
  const float length = glm::distance(from, to);
  const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
  const Vec2 across{-along.y, along.x};
  Mesh mesh;
  Contour(Rect{{0, 0}, {length, 0}}.grown(Vec2{radius}), radius, Vec2{pixel}).addSolid(mesh, color);
  for (Vertex& vertex : mesh.vertices)
    vertex.position = from + along * vertex.position.x + across * vertex.position.y;
  return mesh;
}

/// The side of a joint that belongs to the stroke from `own`, so that the two strokes do not overlap there.
/// Nothing when they fold so sharply that the shorter could not cover what the longer gives up.
std::optional<HalfPlane> shareOfJoint(Vec2 own, Vec2 joint, Vec2 other, float radius) {
  const Vec2 toOwn = glm::normalize(own - joint);
  const Vec2 toOther = glm::normalize(other - joint);
  const float shorter = std::min(glm::distance(own, joint), glm::distance(other, joint));
  if (radius * glm::length(toOwn + toOther) >= shorter * glm::length(toOwn - toOther)) return std::nullopt;
  return HalfPlane{joint, glm::normalize(toOwn - toOther)};
}

}  // namespace

void Line::draw(Painter& painter, const Rect&) {
  if (points.empty() || width <= 0 || color.a <= 0) return;
  const float radius = width / 2;
  std::vector<Vec2> path = points;
  const auto coincide = [radius](Vec2 a, Vec2 b) { return glm::distance(a, b) < radius / 100; };
  path.erase(std::unique(path.begin(), path.end(), coincide), path.end());
  if (path.size() == 1) path.push_back(path.front());

  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 from = path[i];
    const Vec2 to = path[i + 1];
    if (!painter.shows(Rect{glm::min(from, to), glm::max(from, to)}.grown(Vec2{radius}))) continue;
    Mesh mesh = capsule(from, to, radius, color, 1 / painter.scale());
    const auto meet = [&](Vec2 own, Vec2 joint, Vec2 other) {
      if (const auto share = shareOfJoint(own, joint, other, radius)) mesh = mesh.cut(*share);
    };
    // An opaque stroke may overlap, and is then sure to have no seam.
    if (color.a * painter.alpha() < 1) {
      if (i > 0) meet(to, from, path[i - 1]);
      if (i + 2 < path.size()) meet(from, to, path[i + 2]);
    }
    painter.fill(mesh);
  }
}

}  // namespace engine
