/*
 * Builds clips as lists of tracks and events for `Animator` to play. The typed methods wrap a
 * property in a small setter and pass it to `addTrack`, which binds it to its keys in one function
 * of time, evaluated by `valueAt`. Events are kept sorted by time, and the length grows with
 * whatever is added.
 */
#include "engine/motion/Clip.h"

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

template <class T>
T valueAt(const Keys<T>& keys, float time) {
  // Finds the first key after `time`, so the keys must be in order of time. Of two keys at the
  // same time the later one counts from that moment, which makes a jump, and the division below
  // never meets a zero span.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& from = *(next - 1);
  if (next == keys.end()) return from.value;
  return blend(from.value, next->value, eased(next->ease, (time - from.time) / (next->time - from.time)));
}

}  // namespace

template <class T, class Apply>
Clip& Clip::addTrack(Keys<T> keys, Apply apply) {
  // A track without keys has no first or last time and adds nothing.
  if (keys.empty()) return *this;
  const float begin = keys.front().time;
  const float end = keys.back().time;
  tracks_.push_back(
      {begin, end, [apply, keys = std::move(keys)](float time) { apply(valueAt(keys, time)); }});
  return lasting(end);
}

Clip& Clip::track(std::function<void(float)> apply, Keys<float> keys) {
  return addTrack(std::move(keys), std::move(apply));
}

Clip& Clip::alpha(Node& node, Keys<float> keys) {
  return addTrack(std::move(keys), [&node](float value) { node.alpha = value; });
}

Clip& Clip::scale(Node& node, Keys<float> keys) {
  return addTrack(std::move(keys), [&node](float value) { node.setScale(value); });
}

Clip& Clip::squash(Node& node, Keys<Vec2> keys) {
  return addTrack(std::move(keys), [&node](Vec2 value) { node.scale = {value, 1}; });
}

Clip& Clip::rotate(Node& node, Keys<float> degrees) {
  return addTrack(std::move(degrees), [&node](float value) { node.rotation.z = value; });
}

Clip& Clip::slide(Node& node, Keys<Vec2> offsets) {
  // `home` is fixed now, so offsets do not pile up from frame to frame, but a node that is moved
  // later returns to the old place.
  return addTrack(std::move(offsets), [&node, home = node.anchoredPosition](Vec2 offset) {
    node.anchoredPosition = home + offset;
  });
}

Clip& Clip::color(Graphic& graphic, Keys<Color> keys) {
  return addTrack(std::move(keys), [&graphic](Color value) { graphic.color = value; });
}

Clip& Clip::event(float time, Callback callback) { return addEvent({time, std::move(callback), false}); }

Clip& Clip::setActive(float time, Node& node, bool active) {
  return addEvent({time, [&node, active] { node.setActive(active); }, true});
}

Clip& Clip::addEvent(Event added) {
  // Read before `added` is moved from.
  const float time = added.time;
  events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), std::move(added));
  return lasting(time);
}

Clip& Clip::add(const Clip& other, float at) {
  // At 0.5, a track from 0 to 0.3 runs from 0.5 to 0.8, and time 0.6 samples it at 0.1.
  for (const Track& added : other.tracks_)
    tracks_.push_back(
        {added.begin + at, added.end + at, [sample = added.sample, at](float time) { sample(time - at); }});
  for (const Event& added : other.events_) addEvent({added.time + at, added.callback, added.visual});
  return lasting(other.length_ + at);
}

Clip& Clip::lasting(float duration) {
  length_ = std::max(length_, duration);
  return *this;
}

}  // namespace engine
