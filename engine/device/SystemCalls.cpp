/*
 * Fills one shared table with the real system calls, made on first use and handed out by
 * reference, so that a change to an entry holds for later callers.
 */
#include "engine/device/SystemCalls.h"

#include <linux/close_range.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

int closeRange(unsigned first, unsigned last, int flags) { return ::close_range(first, last, flags); }

}  // namespace

SystemCalls& systemCalls() {
  static SystemCalls calls{.syncFile = ::fdatasync,
                           .syncFolder = ::fsync,
                           .lock = ::flock,
                           .closeRange = closeRange,
                           .addCloseFrom = ::posix_spawn_file_actions_addclosefrom_np};
  return calls;
}

}  // namespace engine
