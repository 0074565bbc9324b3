/*
 * Makes tweens and sequences and sets them up through shared handles. Each factory gives `launch`
 * what it needs to register a state with the world at once; where a value changes, that includes a
 * function that reads the starting value and returns the one that writes each step.
 * `TweenState::runTo` calls the first when the delay is over and the second from then on. Setters
 * write to the shared state, so copies of a handle act on one tween.
 */
#include "engine/motion/Tween.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/motion/TweenState.h"
#include "engine/ui/Image.h"

namespace engine {

Tween& Tween::ease(Ease named) {
  state_->ease = named;
  return *this;
}

// A curve wins over a named ease, whichever was set last.
Tween& Tween::ease(Curve curve) {
  state_->curve = std::move(curve);
  return *this;
}

Tween& Tween::delay(float duration) {
  state_->delay = duration;
  return *this;
}

Tween& Tween::onStart(Callback callback) {
  state_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::onUpdate(Callback callback) {
  state_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback callback) {
  state_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::onWaypoint(std::function<void(int)> callback) {
  state_->onWaypoint = std::move(callback);
  return *this;
}

bool Tween::playing() const { return state_ && state_->playing(); }

void Tween::kill() {
  if (state_) state_->kill();
}

// Appending lengths 0.3 and 0.5 puts the second at 0.3 and makes the sequence last 0.8; a `join`
// then starts at 0.3 as well.
Sequence& Sequence::append(const Tween& tween) {
  state_->lastAppendedAt = state_->duration;
  return join(tween);
}

Sequence& Sequence::join(const Tween& tween) { return insert(state_->lastAppendedAt, tween); }

Sequence& Sequence::insert(float at, const Tween& tween) {
  TweenState& part = *tween.state_;
  // From here on `Tweens::advance` no longer counts time for the part; the sequence's `runTo`
  // moves it.
  part.inSequence = true;
  state_->duration = std::max(state_->duration, at + part.delay + part.duration);
  auto& parts = state_->parts;
  parts.insert(std::ranges::upper_bound(parts, at, {}, &TweenState::Part::at), {at, tween.state_});
  return *this;
}

Sequence& Sequence::wait(float duration) {
  state_->lastAppendedAt = state_->duration;
  state_->duration += duration;
  return *this;
}

Sequence& Sequence::call(Callback callback) { return callAt(state_->duration, std::move(callback)); }

Sequence& Sequence::callAt(float at, Callback callback) {
  return insert(at, tween::after(*state_->target, 0, std::move(callback)));
}

namespace tween {
namespace {

std::shared_ptr<TweenState> launch(const Tracked& target, float duration,
                                   decltype(TweenState::begin) begin = {}) {
  // A length of zero finishes on the first run after the delay, without a division by it.
  auto state = std::make_shared<TweenState>(TweenState{&target, std::max(duration, 0.f), std::move(begin)});
  world().tweens.add(state);
  return state;
}

template <class Get, class Set, class T>
Tween change(const Tracked& target, Get get, Set set, T to, float duration) {
  // Runs at the start, not when the tween is made, so a later part of a sequence goes on from
  // where an earlier one left the value.
  return Tween{launch(target, duration, [=](TweenState&) {
    return [set, to, from = T{get()}](float progress) { set(blend(from, to, progress)); };
  })};
}

// Holds a reference to the field, so the field must live as long as the target.
template <class T>
Tween changeField(const Tracked& target, T& field, T to, float duration) {
  return change(
      target, [&field] { return field; }, [&field](T now) { field = now; }, to, duration);
}

/// A walk along straight lines, by the share of their length.
class Route {
 public:
  Route(Vec3 start, std::vector<Vec3> points) : points_(std::move(points)) {
    points_.insert(points_.begin(), start);
    // From (0, 0) through (3, 4) and (3, 10), `reached_` becomes 0, 5, 11. The z axis is left out
    // of the lengths but still blended in `at`.
    for (std::size_t i = 1; i < points_.size(); ++i)
      reached_.push_back(reached_.back() + glm::distance(Vec2{points_[i - 1]}, Vec2{points_[i]}));
  }

  /// How many of the points lie behind.
  std::size_t passed(float share) const {
    // Share 0.5 of a length of 11 is 5.5, which gives 1 where `reached_` is 0, 5, 11. Shares below
    // 0 are held at the start, so the result never wraps below zero.
    const auto next = std::ranges::upper_bound(reached_, std::max(share, 0.f) * reached_.back());
    return static_cast<std::size_t>(next - reached_.begin()) - 1;
  }

  Vec3 at(float share) const {
    const std::size_t leg = passed(share);
    if (leg + 1 == points_.size()) return points_.back();
    const float along = std::max(share, 0.f) * reached_.back() - reached_[leg];
    // `passed` skips points that lie on the same spot, so this leg has a length above zero.
    return blend(points_[leg], points_[leg + 1], along / (reached_[leg + 1] - reached_[leg]));
  }

 private:
  std::vector<Vec3> points_;
  std::vector<float> reached_{0};
};

Tween follow(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), std::vector<Vec3> points,
             float duration) {
  return Tween{launch(node, duration, [&node, get, set, points = std::move(points)](TweenState& state) {
    return [&node, &state, set, route = Route{(node.*get)(), points},
            told = std::size_t{0}](float progress) mutable {
      (node.*set)(route.at(progress));
      // A long step may pass several points, and each is told once; a callback may kill the tween,
      // which ends the loop.
      while (state.playing() && told < route.passed(progress))
        notify(state.onWaypoint, static_cast<int>(told++));
    };
  })};
}

}  // namespace

Tween value(const Tracked& owner, float from, float to, float duration, std::function<void(float)> apply) {
  return change(
      owner, [from] { return from; }, std::move(apply), to, duration);
}

Tween after(const Tracked& owner, float duration, Callback callback) {
  return Tween{launch(owner, duration)}.onComplete(std::move(callback));
}

// Its length grows with its parts, so they must be added before time next advances, or it is
// already over.
Sequence sequence(const Tracked& owner) { return Sequence{launch(owner, 0)}; }

Tween move(Node& node, Vec3 inWorld, float duration) {
  return change(
      node, [&node] { return node.position(); }, [&node](Vec3 now) { node.setPosition(now); }, inWorld,
      duration);
}

Tween moveLocal(Node& node, Vec3 local, float duration) {
  return change(
      node, [&node] { return node.localPosition(); }, [&node](Vec3 now) { node.setLocalPosition(now); },
      local, duration);
}

Tween moveAnchored(Node& node, Vec2 anchored, float duration) {
  return changeField(node, node.anchoredPosition, anchored, duration);
}

Tween path(Node& node, std::vector<Vec3> inWorld, float duration) {
  return follow(node, &Node::position, &Node::setPosition, std::move(inWorld), duration);
}

Tween pathLocal(Node& node, std::vector<Vec3> local, float duration) {
  return follow(node, &Node::localPosition, &Node::setLocalPosition, std::move(local), duration);
}

Tween scale(Node& node, Vec3 to, float duration) { return changeField(node, node.scale, to, duration); }

Tween scale(Node& node, float to, float duration) { return scale(node, Vec3{to}, duration); }

Tween rotate(Node& node, Vec3 degrees, float duration) {
  // From 350 to 10 the remainder of 340 is -20, so the turn runs from -10 to 10. No axis turns
  // more than 180 degrees, so whole spins are dropped.
  const auto nearest = [&node, degrees] {
    Vec3 from;
    for (int axis = 0; axis < 3; ++axis)
      from[axis] = degrees[axis] + std::remainder(node.rotation[axis] - degrees[axis], 360.f);
    return from;
  };
  return change(
      node, nearest, [&node](Vec3 now) { node.rotation = now; }, degrees, duration);
}

Tween sizeDelta(Node& node, Vec2 to, float duration) {
  return changeField(node, node.sizeDelta, to, duration);
}

Tween fade(Node& node, float to, float duration) { return changeField(node, node.alpha, to, duration); }

Tween fade(Graphic& graphic, float to, float duration) {
  return changeField(graphic, graphic.color.a, to, duration);
}

Tween color(Graphic& graphic, Color to, float duration) {
  return changeField(graphic, graphic.color, to, duration);
}

Tween fill(Image& image, float to, float duration) {
  return changeField(image, image.fillAmount, to, duration);
}

// Matches the very object: tweens made for a node's graphics go on when the node is given.
void kill(const Tracked& target) { world().tweens.kill(target); }

}  // namespace tween
}  // namespace engine
