/*
 * Times each frame between the driver's two hooks as a share of a nominal frame, and counts the
 * shares in a histogram of fixed size, from which p99() is read.
 */
#include "tools/autoplay/bench/FrameTimes.h"

#include "tools/driver/Driver.h"

double secondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameTimes::watch(Driver& driver) {
  driver.beforeFrame = [this] {
    beganElapsed_ = secondsOn(CLOCK_MONOTONIC);
    beganWorking_ = secondsOn(CLOCK_THREAD_CPUTIME_ID);
  };
  driver.afterFrame = [this] {
    const double share = (secondsOn(CLOCK_THREAD_CPUTIME_ID) - beganWorking_) / engine::Time::nominalDelta;
    const double elapsed = (secondsOn(CLOCK_MONOTONIC) - beganElapsed_) / engine::Time::nominalDelta;
    // A share of 0.25 goes to step 250. Whole frames and longer share the last step, 1000, for
    // which p99() answers with the worst.
    ++histogram_[static_cast<std::size_t>(std::min(share, 1.0) * stepsPerFrame)];
    worst_ = std::max(worst_, share);
    worstElapsed_ = std::max(worstElapsed_, elapsed);
    ++frames_;
  };
}

// Counts down from the slowest step until more than a hundredth of the frames are passed: with
// 1000 frames, the 11th slowest decides, and step 412 gives 0.413. Without frames it gives 0.
double FrameTimes::p99() const {
  int slower = 0;
  for (int step = stepsPerFrame; step >= 0; --step) {
    slower += histogram_[static_cast<std::size_t>(step)];
    if (slower > frames_ / 100) return step == stepsPerFrame ? worst_ : (step + 1.0) / stepsPerFrame;
  }
  return 0;
}
