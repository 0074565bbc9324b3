#include "engine/draw/Contour.h"

#include <cmath>
#include <glm/mat2x2.hpp>
#include <numbers>

namespace engine {
namespace {

/// Enough for a quarter circle of that radius to stray from the true one by less than `tolerance` pixels
/// at its middle.
int segmentsFor(float radiusPixels, float tolerance) {
  constexpr float most = 48;
  const float segments =
      std::numbers::pi_v<float> / 4 / std::sqrt(2 * tolerance / std::max(radiusPixels, 1.f));
  return static_cast<int>(std::clamp(std::ceil(segments), 1.f, most));
}

}  // namespace

Contour::Contour(const Rect& rect, float radius, Vec2 pixel, float reach)
    : centre_(rect.centre()),
      half_(rect.size() / 2.f),
      radius_(std::max(0.f, std::min({radius, half_.x, half_.y}))),
      pixel_(pixel) {
  // A quarter of a pixel is lost in the smooth edge; a soft shadow hides more, the wider it is.
  const float pixels = 1 / std::min(pixel.x, pixel.y);
  const int segments = segmentsFor((radius_ + reach) * pixels, 0.25f + 0.02f * reach * pixels);
  const Vec2 step = polar(90.f / static_cast<float>(segments));
  const glm::mat2 turn{step, Vec2{-step.y, step.x}};
  spokes_.reserve(static_cast<std::size_t>(4 * segments + 6));
  Vec2 axis{1, 0};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Vec2 nextAxis{-axis.y, axis.x};
    const Vec2 corner = axis + nextAxis;
    const bool lower = corner.y < 0;
    // The lower half begins and ends with a spoke that stays behind, where the lip meets the side.
    if (quarter == 2) spokes_.push_back({axis, corner, false});
    for (int i = 0; i < segments; ++i, axis = turn * axis) spokes_.push_back({axis, corner, lower});
    axis = nextAxis;
    spokes_.push_back({axis, corner, lower});
    if (quarter == 3) spokes_.push_back({axis, corner, false});
  }
}

Vec2 Contour::point(const Spoke& spoke, float depth, float pixels) const {
  const Vec2 inset = glm::min(depth + pixels * pixel_, half_);
  const Vec2 radii = glm::max(radius_ - inset, 0.f);
  return centre_ + spoke.corner * (half_ - inset - radii) + spoke.normal * radii;
}

void Contour::addSolid(Mesh& mesh, Color color) const {
  begin(mesh, [&](const Spoke& spoke) { return Vertex{point(spoke, 0, 0.5f), color}; });
  fill(mesh);
  extend(mesh, [&](const Spoke& spoke) { return Vertex{point(spoke, 0, -0.5f), color.withAlpha(0)}; });
}

}  // namespace engine
