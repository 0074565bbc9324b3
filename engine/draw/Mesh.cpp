/*
 * Builds triangle meshes and cuts them along a line. Vertices go in first, and the indices that
 * join them are made by counting back from the last one, so a loop must be complete and at the end
 * of `vertices` when it is filled.
 */
#include "engine/draw/Mesh.h"

namespace engine {
namespace {

Vertex between(const Vertex& from, const Vertex& to, float t) {
  return {blend(from.position, to.position, t), blend(from.color, to.color, t), blend(from.uv, to.uv, t)};
}

// Each triangle is cut on its own and leaves no vertices, three or four, which it does not share
// with its neighbours.
Mesh clipped(const Mesh& mesh, const HalfPlane& kept) {
  Mesh result;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const int countBefore = result.vertexCount();
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vertex& from = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + corner])];
      const Vertex& to = mesh.vertices[static_cast<std::size_t>(mesh.indices[first + (corner + 1) % 3])];
      const float fromDepth = kept.depthOf(from.position);
      const float toDepth = kept.depthOf(to.position);
      if (fromDepth >= 0) result.vertices.push_back(from);
      // One depth is negative and the other is not, so the divisor is not zero: from 3 to -1, the
      // crossing lies at 3 / 4 of the edge.
      if ((fromDepth >= 0) != (toDepth >= 0))
        result.vertices.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    result.fillLoop(result.vertexCount() - countBefore);
  }
  return result;
}

}  // namespace

void Mesh::clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::addQuad(const Rect& rect, Color color, const Rect& uv) {
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
    vertices.push_back({glm::mix(rect.min, rect.max, corner), color, glm::mix(uv.min, uv.max, corner)});
  fillLoop(4);
}

// Six vertices give 0 1 2, 2 3 4 and 4 5 0, then 0 2 4. Fewer than three give nothing, which
// `clipped` relies on for triangles wholly outside.
void Mesh::fillLoop(int count) {
  // Joining ever more distant vertices avoids the long slivers of a fan, which are slow to rasterise.
  const int first = vertexCount() - count;
  for (int step = 1; step < count; step *= 2)
    for (int i = 0; i + step < count; i += 2 * step)
      if (const int last = i + 2 * step < count ? i + 2 * step : 0; last != i)
        indices.insert(indices.end(), {first + i, first + i + step, first + last});
}

void Mesh::joinLoops(int count) {
  const int outer = vertexCount() - count;
  const int inner = outer - count;
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    indices.insert(indices.end(),
                   {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
  }
}

void Mesh::append(const Mesh& other) {
  // The indices go first, while the vertex count is still the shift that they need.
  for (const int index : other.indices) indices.push_back(vertexCount() + index);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

Mesh Mesh::cut(const HalfPlane& kept, float feather) const {
  const HalfPlane solid = kept.advanced(feather / 2);
  Mesh result = clipped(*this, solid);
  if (feather <= 0) return result;
  const HalfPlane touched = kept.advanced(-feather / 2);
  Mesh fringe = clipped(clipped(*this, solid.opposite()), touched);
  // Alpha rises from nothing at the outer line to its full where the solid part begins: with a
  // feather of 4, a point on the line of `kept` is 2 deep and keeps half.
  for (Vertex& vertex : fringe.vertices) vertex.color.a *= touched.depthOf(vertex.position) / feather;
  result.append(fringe);
  return result;
}

}  // namespace engine
