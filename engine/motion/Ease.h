#pragma once

#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Progress at `t`; exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

/// A function through keys, cubic between them and level outside them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  static Curve linear() { return {{0, 0, 1}, {1, 1, 1}}; }

  /// Keeps the keys in order of time; a time that has a key already is left alone.
  void addKey(float time, float value);
  /// Sets each slope between those of the two chords beside the key: weight 0 is halfway, 1 is the chord
  /// before it, -1 the chord after.
  void smoothTangents(float weight = 0);
  const std::vector<Key>& keys() const { return keys_; }
  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
