#pragma once

#include <spawn.h>

namespace engine {

/// The few system calls whose failures the game handles but no test could otherwise bring about, as an older
/// kernel or a failing disk would: each fails as its namesake does, with -1 (or an error number where the
/// namesake returns one) and errno set. A test swaps one for a stand-in while it runs; nothing else changes
/// them.
struct SystemCalls {
  /// `fdatasync`, as done on a file before it takes the name of the one that it replaces.
  int (*syncFile)(int descriptor);
  /// `fsync`, as done on a folder once a file in it has been renamed.
  int (*syncFolder)(int descriptor);
  /// `flock`, which a write holds on its draft and a sweep tries before it removes one.
  int (*lock)(int descriptor, int operation);
  /// `close_range`, which kernels before 5.9 lack (ENOSYS) and those before 5.11 refuse with a flag (EINVAL).
  int (*closeRange)(unsigned first, unsigned last, int flags);
  /// `posix_spawn_file_actions_addclosefrom_np`: returns the error number, as that does.
  int (*addCloseFrom)(posix_spawn_file_actions_t* actions, int from);
};

SystemCalls& systemCalls();

}  // namespace engine
