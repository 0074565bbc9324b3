#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file of this process can take another byte.
class FullDisk {
 public:
  FullDisk() : earlierHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &earlierLimit_);
    const rlimit nothing{0, earlierLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &earlierLimit_);
    std::signal(SIGXFSZ, earlierHandler_);
  }

 private:
  sighandler_t earlierHandler_;
  rlimit earlierLimit_{};
};
