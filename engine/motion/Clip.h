#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/motion/Ease.h"

namespace engine {

class Graphic;

/// `ease` shapes the way from the key before to this one.
template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

template <class T>
using Keys = std::vector<Keyframe<T>>;

/// Keyframed tracks and events, for an animator:
///
///     Clip{}.scale(panel, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}).event(0.3f, [&] { dialog.opened(); })
///
/// A track writes its first value when the clip begins, and after that only while it is between its keys,
/// so code may change the same property at other times. Targets must live as long as the animator.
class Clip {
 public:
  Clip& track(std::function<void(float)> apply, Keys<float> keys);
  Clip& alpha(Node& node, Keys<float> keys);
  Clip& scale(Node& node, Keys<float> keys);
  Clip& squash(Node& node, Keys<Vec2> keys);
  Clip& rotate(Node& node, Keys<float> degrees);
  /// Offsets from the anchored position that the node has now, as the clip is being written.
  Clip& slide(Node& node, Keys<Vec2> offsets);
  Clip& color(Graphic& graphic, Keys<Color> keys);
  Clip& show(float time, Node& node) { return setActive(time, node, true); }
  Clip& hide(float time, Node& node) { return setActive(time, node, false); }
  /// Events at the same time fire in the order written.
  Clip& event(float time, Callback callback);
  /// Adds all of `other`, `at` seconds in.
  Clip& add(const Clip& other, float at = 0);
  /// A clip lasts until its last key or event, or this long if that is longer.
  Clip& lasting(float duration);

  float length() const { return length_; }

 private:
  friend class Animator;

  struct Track {
    float begin;
    float end;
    std::function<void(float time)> sample;
  };
  struct Event {
    float time;
    Callback callback;
    bool visual;  ///< Part of the pose, so it still happens when the clip is cut short.
  };

  template <class T, class Apply>
  Clip& addTrack(Keys<T> keys, Apply apply);
  Clip& addEvent(Event added);
  Clip& setActive(float time, Node& node, bool active);

  std::vector<Track> tracks_;
  std::vector<Event> events_;
  float length_ = 0;
};

}  // namespace engine
