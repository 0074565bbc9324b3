#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float returnPerSecond = 14;
constexpr float restingSpeed = 6;
constexpr float speedPerNotch = 700;
constexpr float stiffness = 0.55f;

/// The further the content is pulled past its end, the less it follows.
Vec2 stretched(Vec2 pull, Vec2 viewSize) {
  return pull * stiffness / (1.f + glm::abs(pull) * stiffness / glm::max(viewSize, 1.f));
}

/// The pull that leaves the content `beyond` its end; no pull takes it a whole view away.
Vec2 pullFor(Vec2 beyond, Vec2 viewSize) {
  return beyond / stiffness / glm::max(1.f - glm::abs(beyond) / glm::max(viewSize, 1.f), 0.1f);
}

}  // namespace

/// How far the content lies past its ends.
Vec2 ScrollView::overshoot() const {
  const Rect view = node().rect();
  const Rect inside = content->rect();
  const Vec2 slack = glm::max(inside.size() - view.size(), 0.f);
  const Vec2 topLeft = Vec2{content->localPosition()} + Vec2{inside.min.x, inside.max.y};
  const Vec2 scrolled = topLeft - Vec2{view.min.x, view.max.y};
  return (scrolled - glm::clamp(scrolled, {-slack.x, 0}, {0, slack.y})) * axes();
}

void ScrollView::settle() {
  content->anchoredPosition -= overshoot();
  velocity = Vec2{0};
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  grabbedAt_ = node().fromScreen(event.position);
  // Content that is caught while it springs back must not jump.
  stretch_ = pullFor(overshoot(), node().size()) - overshoot();
  lastPosition_ = content->anchoredPosition;
  velocity = Vec2{0};
}

// By differences, so that a list may shift its content under the finger.
void ScrollView::onDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 finger = node().fromScreen(event.position);
  const Vec2 moved = (finger - std::exchange(grabbedAt_, finger)) * axes();
  draggedThisFrame_ += moved;
  content->anchoredPosition += moved + stretch_;
  const Vec2 pull = overshoot();
  stretch_ = pull - stretched(pull, node().size());
  content->anchoredPosition -= stretch_;
}

void ScrollView::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::onWheel(float notches) {
  velocity += (vertical ? Vec2{0, -notches} : Vec2{notches, 0}) * speedPerNotch;
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity = Vec2{0};
}

void ScrollView::lateUpdate() {
  const float duration = world().time.realDelta;
  if (!content || duration <= 0) return;
  const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2{0});
  if (dragging_) velocity = blend(velocity, dragged / duration, std::min(duration * 15, 1.f));
  else coast(duration);
  if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition)
    onValueChanged(content->anchoredPosition);
}

void ScrollView::coast(float duration) {
  velocity *= axes() * std::pow(decelerationRate, duration);
  if (glm::length(velocity) < restingSpeed) velocity = Vec2{0};
  content->anchoredPosition += velocity * duration;

  const Vec2 beyond = overshoot();
  if (beyond == Vec2{0}) return;
  const float kept = glm::length(beyond) < 0.5f ? 0 : std::exp(-returnPerSecond * duration);
  content->anchoredPosition -= beyond * (1 - kept);
  velocity *= kept * kept;
}

}  // namespace engine
