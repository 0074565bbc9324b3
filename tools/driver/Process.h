#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A child process. It outlives neither this object nor its parent.
class Process {
 public:
  struct Launch {
    std::vector<std::string> command;
    /// "NAME=value" sets a variable, and "NAME" removes it.
    std::vector<std::string> environment = {};
    /// Receives both of the output streams.
    std::filesystem::path output = "/dev/null";
  };

  explicit Process(const Launch& launch);
  /// A copy of this process that runs `body`. An exception is printed, and ends it non-zero.
  explicit Process(const std::function<void()>& body);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Nothing while it runs. A signal's number counts from 128, as in a shell.
  std::optional<int> status();
  /// Waits for its end, and returns the status. Past the limit it is killed, and the wait throws.
  int wait(std::chrono::seconds limit = std::chrono::seconds{60});
  int endWith(int signal);

 private:
  void reap(int flags);

  std::string name_;
  pid_t id_;
  std::optional<int> status_;
};

/// The game's own program, which is built beside this one.
std::filesystem::path gameProgram();

/// Asks again and again, in real time. False when the condition has not come to hold within the limit.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds interval = std::chrono::milliseconds{20},
                std::chrono::seconds limit = std::chrono::seconds{90});
