/*
 * Shapes progress in two ways: `eased` bends a fraction by a named formula, and `Curve` runs
 * smoothly through keys of its own. For a curve, the keys come first, then `smoothTangents`, which
 * derives slopes from the neighbours, and then the evaluation.
 */
#include "engine/motion/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounceIn(float t) {
  const float u = 1 - t;
  // Parabolas that meet at 1, where the result touches 0: at u = 1 / 2.75 both the first and the
  // second give 1.
  const auto arc = [u](float centre, float floor) { return 7.5625f * (u - centre) * (u - centre) + floor; };
  if (u < 1 / 2.75f) return 1 - arc(0, 0);
  if (u < 2 / 2.75f) return 1 - arc(1.5f / 2.75f, 0.75f);
  if (u < 2.5f / 2.75f) return 1 - arc(2.25f / 2.75f, 0.9375f);
  return 1 - arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> families{
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f); },
    bounceIn,
};

}  // namespace

float eased(Ease ease, float t) {
  // The ends are exact here, where a formula may miss them: the first `exp2` gives about 0.001 at
  // 0. Between them, some families leave the range from 0 to 1.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.f, 1.f);
  // Three forms to a family: value 6 gives index 5, so family 1, the square, in its two-sided
  // form, and t = 0.25 yields 0.125.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const auto in = families.at(index / 3);
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

void Curve::addKey(float time, float value) {
  const auto place = std::ranges::lower_bound(keys_, time, {}, &Key::time);
  // A second key at the same time is dropped, so no span is ever zero.
  if (place == keys_.end() || place->time != time) keys_.insert(place, {time, value});
}

void Curve::smoothTangents(float weight) {
  if (keys_.size() < 2) return;
  const auto chord = [this](std::size_t from) {
    return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
  };
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const float before = chord(i == 0 ? 0 : i - 1);
    const float after = chord(std::min(i, keys_.size() - 2));
    // Weight 0 averages the two chords, 1 takes the one before and -1 the one after. An end key
    // has a single chord, used for both.
    keys_[i].slope = std::lerp(after, before, (weight + 1) / 2);
  }
}

float Curve::operator()(float time) const {
  // A curve without keys returns its input.
  if (keys_.empty()) return time;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == keys_.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = t * t * (3 - 2 * t);
  // A cubic that meets both values and both slopes. `span` scales the slopes, which are per unit
  // of time. From 0 to 4 over 2 with slopes of 2 it is a straight line: time 0.5 gives 0.625 +
  // 0.375 = 1.
  return std::lerp(from.value, next->value, rise) +
         span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace engine
