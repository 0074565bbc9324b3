#pragma once

#include <vector>

#include "engine/draw/Mesh.h"

namespace engine {

/// The edge of a rounded rectangle as a loop of spokes. Loops at different depths have the same spokes, so
/// a shape is made of bands that meet without overlapping, which keeps it even when it is translucent.
class Contour {
 public:
  struct Spoke {
    Vec2 normal;
    Vec2 corner;  ///< The signs of the corner that it belongs to.
    bool lower;   ///< Of the half that a lip pushes down.
  };

  /// `pixel` is `Painter::pixel`. The corners stay smooth up to `reach` outside the edge.
  Contour(const Rect& rect, float radius, Vec2 pixel, float reach = 0);

  Vec2 pixel() const { return pixel_; }
  /// `depth` units and a further `pixels` inside the edge; negative is outside.
  Vec2 point(const Spoke& spoke, float depth, float pixels) const;

  /// Adds the loop of `vertexAt(spoke)` and nothing else.
  template <class VertexAt>
  void begin(Mesh& mesh, VertexAt vertexAt) const {
    for (const Spoke& spoke : spokes_) mesh.vertices.push_back(vertexAt(spoke));
  }
  /// Fills the inside of the last loop.
  void fill(Mesh& mesh) const { mesh.fillLoop(static_cast<int>(spokes_.size())); }
  /// Adds a loop and the band that leads to it from the last one.
  template <class VertexAt>
  void extend(Mesh& mesh, VertexAt vertexAt) const {
    begin(mesh, vertexAt);
    mesh.joinLoops(static_cast<int>(spokes_.size()));
  }
  /// Adds the whole shape in one colour, with a smooth edge.
  void addSolid(Mesh& mesh, Color color) const;

 private:
  Vec2 centre_;
  Vec2 half_;
  float radius_;
  Vec2 pixel_;
  std::vector<Spoke> spokes_;
};

}  // namespace engine
