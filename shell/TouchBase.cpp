#include "shell/TouchBase.h"

#include <cmath>

namespace {

/// The longest way between two moves, as a share of the screen's height: well within a wheel letter.
constexpr float longestStep = 0.01f;

}  // namespace

void TouchBase::InvokeUpdate(float /*frameSeconds*/) {
  const engine::Pointer& pointer = world().input.pointer();
  if (!pointer.down && !touchStarted) return;

  if (pointer.pressed) send(TouchBegan, pointer.trail.empty() ? pointer.position : pointer.trail.front());
  // A screen that opened under the finger has seen none of its way so far.
  else if (!touchStarted) last_ = pointer.position;

  // Nor has one that was closed at the release, and finds the pointer somewhere else by now.
  const bool followed = pointer.down || pointer.released;
  bool moved = false;
  if (followed) {
    for (const Vec2 point : pointer.trail) moved |= moveTo(point);
    moved |= moveTo(pointer.position);
  }

  touchStarted = pointer.down;
  if (!pointer.down) send(TouchFinished, pointer.position);
  else if (!moved && !pointer.pressed) send(TouchMove, pointer.position);
}

bool TouchBase::coveredAt(Vec2 pixel) const {
  const Node* const hit = engine::hitCanvases(pixel);
  return hit && !hit->isWithin(node());
}

bool TouchBase::beganUnderCover() {
  if (coverDecidedAt_ != world().sceneChanges()) decideCover();
  return beganCovered_;
}

// Something may have slid or faded in over the letters without changing what the scene holds: the release
// looks again, so that a word is never checked under it.
void TouchBase::decideCover() {
  beganCovered_ = coveredAt(began_);
  coverDecidedAt_ = world().sceneChanges();
}

void TouchBase::send(TouchBaseType type, Vec2 point) {
  last_ = point;
  if (type == TouchBegan) began_ = point;
  if (type != TouchMove) decideCover();
  TouchEvent(type, Vec3{point, 0});
}

bool TouchBase::moveTo(Vec2 point) {
  const Vec2 from = last_;
  const float steps = std::ceil(glm::distance(from, point) / (longestStep * world().screenSize().y));
  for (int step = 1; step <= static_cast<int>(steps); ++step)
    send(TouchMove, engine::blend(from, point, static_cast<float>(step) / steps));
  return steps > 0;
}
