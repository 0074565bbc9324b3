#include "engine/motion/Tweens.h"

#include <limits>

#include "engine/motion/TweenState.h"

namespace engine {

void TweenState::runTo(float time) {
  // Sums of floats fall just short of the time that they stand for.
  constexpr float slack = 1e-5f;
  if (!playing() || time + slack < delay) return;
  if (!std::exchange(started, true)) {
    if (begin) apply = begin(*this);
    notify(onStart);
  }

  const bool finished = time + slack >= delay + duration;
  const float local = finished ? duration : std::max(time - delay, 0.f);
  const float progress = finished ? 1 : local / duration;
  if (playing() && apply) apply(finished ? 1 : curve ? (*curve)(progress) : eased(ease, progress));
  // At the end every part is run out, whatever the subtraction would have rounded to.
  const float reached = finished ? std::numeric_limits<float>::infinity() : local;
  for (std::size_t i = 0; playing() && i < parts.size(); ++i) parts[i].tween->runTo(reached - parts[i].at);
  if (playing()) notify(onUpdate);
  if (playing() && finished) {
    over = true;
    notify(onComplete);
  }
}

void TweenState::kill() {
  over = true;
  for (const Part& part : parts) part.tween->kill();
}

void Tweens::kill(const Tracked& target) {
  for (const auto& tween : running_)
    if (tween->target.get() == &target) tween->kill();
}

void Tweens::advance(const Time& time) {
  // Tweens that callbacks make here begin in the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    TweenState& tween = *running_[i];
    if (!tween.inSequence && time.delta > 0) tween.runTo(tween.elapsed += time.delta);
  }
  for (const auto& tween : running_)
    if (!tween->target) tween->kill();
  std::erase_if(running_, [](const auto& tween) { return tween->over; });
}

}  // namespace engine
