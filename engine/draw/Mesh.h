#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
  Vec2 position{0};
  Color color;
  Vec2 uv{0};  ///< From the picture's upper left corner.
};

/// The side of a line through `origin` to which the unit vector `normal` points.
struct HalfPlane {
  Vec2 origin{0};
  Vec2 normal{0};

  float depthOf(Vec2 point) const { return glm::dot(point - origin, normal); }
  HalfPlane opposite() const { return {origin, -normal}; }
  HalfPlane advanced(float distance) const { return {origin + normal * distance, normal}; }
};

/// Triangles in a node's space.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  void clear();
  /// `uv.min` belongs to the lower left corner.
  void addQuad(const Rect& rect, Color color, const Rect& uv = {{0, 1}, {1, 0}});
  /// Fills the convex loop of the last `count` vertices.
  void fillLoop(int count);
  /// Fills the band between the last two loops of `count` vertices each.
  void joinLoops(int count);
  void append(const Mesh& other);
  /// The part within `kept`. The new edge fades out over the width `feather`.
  Mesh cut(const HalfPlane& kept, float feather = 0) const;
};

}  // namespace engine
