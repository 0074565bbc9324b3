#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {

struct TweenState;

/// The running tweens of a world. They are made by the functions of `engine::tween`.
class Tweens {
 public:
  void add(std::shared_ptr<TweenState> tween) { running_.push_back(std::move(tween)); }
  void kill(const Tracked& target);
  void advance(const Time& time);
  void clear() { running_.clear(); }

 private:
  std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace engine
