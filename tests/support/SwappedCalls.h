#pragma once

#include <utility>

#include "engine/device/SystemCalls.h"

/// While it lives, the system calls of the engine are the ones given: start from `engine::systemCalls()` and
/// replace those that are to fail.
class SwappedCalls {
 public:
  explicit SwappedCalls(const engine::SystemCalls& calls)
      : earlier_(std::exchange(engine::systemCalls(), calls)) {}
  SwappedCalls(const SwappedCalls&) = delete;
  SwappedCalls& operator=(const SwappedCalls&) = delete;
  ~SwappedCalls() { engine::systemCalls() = earlier_; }

 private:
  engine::SystemCalls earlier_;
};

/// A call that the kernel lacks, in each of the forms that the seam has.
namespace unsupported {
inline int closeRange(unsigned, unsigned, int) {
  errno = ENOSYS;
  return -1;
}
inline int addCloseFrom(posix_spawn_file_actions_t*, int) { return ENOSYS; }
}  // namespace unsupported
