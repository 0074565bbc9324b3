#pragma once

#include <array>
#include <ctime>

class Driver;

/// The reading of one of the system's clocks.
double secondsOn(clockid_t clock);

/// How much of the processor the frames of a game took, as shares of a 60 Hz frame. It counts the thread's
/// own time, which other programs on the machine do not add to, and which leaves out waiting for the disk.
class FrameTimes {
 public:
  /// Measures every further frame of the game, which must not outlive this.
  void watch(Driver& driver);

  /// Rounded up to a thousandth.
  double p99() const;
  double worst() const { return worst_; }
  /// By the clock on the wall, so with the disk, and with whatever else the machine was doing.
  double worstElapsed() const { return worstElapsed_; }
  int frames() const { return frames_; }

 private:
  static constexpr int stepsPerFrame = 1000;

  /// A list of the times would itself grow, and show in the figures for memory.
  std::array<int, stepsPerFrame + 1> histogram_{};
  double beganWorking_ = 0;
  double beganElapsed_ = 0;
  double worst_ = 0;
  double worstElapsed_ = 0;
  int frames_ = 0;
};
