/*
 * Keeps started routines in a list and steps each when its wait is over. A step that reaches a
 * wait records it with the current time, frame and end-of-frame pass, which `due()` later compares
 * with the clock. Stopped, finished and ownerless routines stay listed until the sweep that ends a
 * pass.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {

struct RunningRoutine {
  Routine routine;
  Handle<const Tracked> owner;
  std::string tag;
  Wait::Kind waitsFor = Wait::Kind::NextFrame;
  double until = 0;
  std::uint64_t lastFrame = 0;
  std::uint64_t lastEndOfFramePass = 0;
  /// A routine may be stopped from within its own step, so stopping only marks it.
  bool stopped = false;

  bool alive() const { return !stopped && owner; }
};

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && routine->alive();
}

void RoutineHandle::stop() {
  if (const auto routine = routine_.lock()) routine->stopped = true;
}

RoutineHandle Scheduler::run(const Tracked& owner, Routine routine, std::string tag) {
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner, std::move(tag)});
  // Listed before its first step, so that a stop by tag or owner from within that step finds it.
  routines_.push_back(running);
  step(*running);
  RoutineHandle handle;
  handle.routine_ = running;
  return handle;
}

void Scheduler::stop(std::string_view tag) {
  for (const auto& routine : routines_)
    if (routine->tag == tag) routine->stopped = true;
}

void Scheduler::stop(const Tracked& owner) {
  for (const auto& routine : routines_)
    if (routine->owner.get() == &owner) routine->stopped = true;
}

void Scheduler::stepDue(bool atEndOfFrame) {
  if (atEndOfFrame) ++endOfFramePass_;
  // By index, because a step may start further routines.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    // The list may reallocate during a step, but the routine itself lives in its own allocation,
    // so the reference holds.
    RunningRoutine& routine = *routines_[i];
    const bool itsTurn = atEndOfFrame == (routine.waitsFor == Wait::Kind::EndOfFrame);
    if (routine.alive() && itsTurn && due(routine)) step(routine);
  }
  std::erase_if(routines_, [](const auto& routine) { return !routine->alive(); });
}

bool Scheduler::due(const RunningRoutine& routine) const {
  // Frame times are floats: without the slack, a wait of exactly n frames would often take n + 1.
  constexpr double slack = 1e-5;
  // Keeps a routine started or stepped in this frame from being stepped again by the same frame
  // pass.
  const bool laterFrame = routine.lastFrame < time_.frame;
  switch (routine.waitsFor) {
    case Wait::Kind::NextFrame: return laterFrame;
    // A wait begun during pass 3 has recorded 3 and is due in pass 4; one begun before pass 3
    // recorded 2 and is due in it.
    case Wait::Kind::EndOfFrame: return routine.lastEndOfFramePass < endOfFramePass_;
    case Wait::Kind::Seconds: return laterFrame && time_.now + slack >= routine.until;
  }
  return false;
}

void Scheduler::step(RunningRoutine& routine) {
  const Wait* wait = routine.routine.step();
  if (!wait) {
    routine.stopped = true;
    return;
  }
  routine.waitsFor = wait->kind;
  routine.until = time_.now + wait->seconds;
  routine.lastFrame = time_.frame;
  routine.lastEndOfFramePass = endOfFramePass_;
}

}  // namespace engine
