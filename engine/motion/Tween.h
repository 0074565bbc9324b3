#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/motion/Ease.h"

namespace engine {

class Graphic;
class Image;
struct TweenState;

/// A handle to a change over time. A tween plays by itself from the moment it is made, reads its starting
/// value when its delay is over, goes on while its target is inactive, and dies with its target.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// `Ease::OutQuad` unless set.
  Tween& ease(Ease named);
  Tween& ease(Curve curve);
  Tween& delay(float duration);
  Tween& onStart(Callback callback);
  Tween& onUpdate(Callback callback);
  Tween& onComplete(Callback callback);
  /// For paths: called with the index of each point as it is passed.
  Tween& onWaypoint(std::function<void(int)> callback);

  bool playing() const;
  /// Stops where it is, without completing.
  void kill();

 protected:
  std::shared_ptr<TweenState> state_;
  friend class Sequence;
};

/// Tweens on one timeline. Set a tween up fully before adding it: the sequence takes it over.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// At the end of all that was added so far.
  Sequence& append(const Tween& tween);
  /// Together with the tween appended last.
  Sequence& join(const Tween& tween);
  Sequence& insert(float at, const Tween& tween);
  Sequence& wait(float duration);
  Sequence& call(Callback callback);
  Sequence& callAt(float at, Callback callback);
};

namespace tween {

Tween value(const Tracked& owner, float from, float to, float duration, std::function<void(float)> apply);
/// Only waits, then calls back.
Tween after(const Tracked& owner, float duration, Callback callback);
Sequence sequence(const Tracked& owner);

Tween move(Node& node, Vec3 inWorld, float duration);
Tween moveLocal(Node& node, Vec3 local, float duration);
Tween moveAnchored(Node& node, Vec2 anchored, float duration);
/// From where the node stands through `points`, in straight lines, at an even pace as seen from the front.
Tween path(Node& node, std::vector<Vec3> inWorld, float duration);
Tween pathLocal(Node& node, std::vector<Vec3> local, float duration);
Tween scale(Node& node, Vec3 to, float duration);
Tween scale(Node& node, float to, float duration);
/// Each angle takes the short way round.
Tween rotate(Node& node, Vec3 degrees, float duration);
Tween sizeDelta(Node& node, Vec2 to, float duration);
/// The alpha of the node as a group.
Tween fade(Node& node, float to, float duration);
/// The alpha of the graphic's colour.
Tween fade(Graphic& graphic, float to, float duration);
Tween color(Graphic& graphic, Color to, float duration);
Tween fill(Image& image, float to, float duration);

/// Stops every tween made for this node, graphic or owner.
void kill(const Tracked& target);

}  // namespace tween
}  // namespace engine
