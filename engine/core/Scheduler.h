#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

struct Time;
struct RunningRoutine;

/// Watches one started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  void stop();

 private:
  friend class Scheduler;
  std::weak_ptr<RunningRoutine> routine_;
};

/// Steps routines. Those started here directly go on while their owner's node is inactive.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  /// Runs the first step at once. The routine ends with its owner.
  RoutineHandle run(const Tracked& owner, Routine routine, std::string tag = {});
  void stop(std::string_view tag);
  void stop(const Tracked& owner);
  void clear() { routines_.clear(); }

  void stepFrame() { stepDue(false); }
  void stepEndOfFrame() { stepDue(true); }

 private:
  void stepDue(bool atEndOfFrame);
  bool due(const RunningRoutine& routine) const;
  void step(RunningRoutine& routine);

  const Time& time_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::uint64_t endOfFramePass_ = 0;
};

}  // namespace engine
