/*
 * Resumes nested routines from the innermost outward until one reaches a wait.
 */
#include "engine/core/Routine.h"

namespace engine {

const Wait* Routine::step() {
  while (frame_ && !frame_.done()) {
    promise_type& promise = frame_.promise();
    if (const Wait* inner = promise.awaited.step()) return inner;
    // Frees the finished inner routine before its awaiter resumes.
    promise.awaited = {};
    frame_.resume();
    if (!frame_.done() && !promise.awaited.frame_) return &promise.wait;
  }
  return nullptr;
}

}  // namespace engine
