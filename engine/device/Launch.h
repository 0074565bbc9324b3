#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Starts `program` (looked up on the path) with the arguments, never through a shell, and reaps it whenever
/// it ends. It inherits standard input, output and error, and no other file, socket or pipe of the game.
/// Nothing when it could not be started.
std::optional<pid_t> launchDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace engine
