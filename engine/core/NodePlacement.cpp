/*
 * Turns anchors, pivots and offsets into rectangles and matrices, and converts points between
 * local, world and screen space. Nothing is cached: queries climb the parents as far as they need,
 * so a changed field takes effect at the next call. A node's matrix places it in its parent, and
 * the world matrix multiplies these from the root down.
 */
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// A node scaled to nothing still converts points, as if it were merely tiny.
float invertible(float scale) { return scale == 0 ? 1e-6f : scale; }

// Each call multiplies on the right, so the last one, z, acts on a point first.
Matrix rotated(Matrix matrix, Vec3 degrees) {
  if (degrees.y != 0) matrix = glm::rotate(matrix, glm::radians(degrees.y), Vec3{0, 1, 0});
  if (degrees.x != 0) matrix = glm::rotate(matrix, glm::radians(degrees.x), Vec3{1, 0, 0});
  if (degrees.z != 0) matrix = glm::rotate(matrix, glm::radians(degrees.z), Vec3{0, 0, 1});
  return matrix;
}

}  // namespace

Rect Node::parentRect() const { return parent_ ? parent_->rect() : Rect{}; }

Vec2 Node::anchorPoint(const Rect& inParent) const {
  // With anchors at 0 and 1, a pivot of 0.25 picks the point a quarter along the parent.
  return inParent.min + inParent.size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect Node::rectIn(const Rect& parentRect) const {
  // A parent 200 wide, anchors 0 and 1 and a sizeDelta of -20 give 180, which a centred pivot
  // spreads from -90 to 90.
  const Vec2 extent = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-extent * pivot, extent * (1.f - pivot)};
}

Matrix Node::matrixIn(const Rect& parentRect) const {
  Matrix placed{1};
  placed[3] = {anchorPoint(parentRect) + anchoredPosition, z, 1};
  // Flat things are often given a z scale of 0, which must not make the matrix singular.
  return glm::scale(rotated(placed, rotation),
                    Vec3{invertible(scale.x), invertible(scale.y), scale.z == 0 ? 1 : scale.z});
}

// Meeting anchors cancel the parent's size, so the climb up the parents can be skipped.
Rect Node::rect() const { return rectIn(anchorMin == anchorMax ? Rect{} : parentRect()); }

Vec2 Node::size() const { return rect().size(); }

void Node::setSize(Vec2 newSize) { sizeDelta = newSize - parentRect().size() * (anchorMax - anchorMin); }

void Node::stretch(Vec2 margin) {
  anchorMin = Vec2{0};
  anchorMax = Vec2{1};
  setOffsets(margin, -margin);
}

void Node::setOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // Min 10 and max -10 give a sizeDelta of -20 and, for a centred pivot, an anchoredPosition of 0.
  anchoredPosition = min + sizeDelta * pivot;
}

Vec3 Node::localPosition() const { return {anchorPoint(parentRect()) + anchoredPosition, z}; }

void Node::setLocalPosition(Vec3 local) {
  anchoredPosition = Vec2{local} - anchorPoint(parentRect());
  z = local.z;
}

void Node::setPosition(Vec3 inWorld) { setLocalPosition(parent_ ? parent_->toLocal(inWorld) : inWorld); }

Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale : scale; }

Matrix Node::worldMatrix() const {
  const Matrix local = matrixIn(parentRect());
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Node::toWorld(Vec3 local) const { return worldMatrix() * glm::vec4{local, 1}; }

Vec3 Node::toLocal(Vec3 inWorld) const {
  // In doubles: the determinant of a few nested small scales is below the range of a float.
  return glm::inverse(glm::dmat4{worldMatrix()}) * glm::dvec4{inWorld, 1};
}

Vec2 Node::toScreen(Vec2 local) const {
  const Vec3 inWorld = toWorld({local, 0});
  const Canvas* canvas = getAbove<Canvas>();
  // Without a canvas, world units serve as pixels.
  return canvas ? canvas->worldToScreen(inWorld) : Vec2{inWorld};
}

Vec2 Node::fromScreen(Vec2 pixel) const {
  const Canvas* canvas = getAbove<Canvas>();
  return toLocal(canvas ? canvas->screenToWorld(pixel) : Vec3{pixel, 0});
}

}  // namespace engine
