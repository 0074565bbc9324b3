#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Starts `program` (looked up on the path) with the arguments, never through a shell, and reaps it whenever
/// it ends. It inherits standard input, output and error, and no other file, socket or pipe of the game.
/// Nothing when it could not be started, or not without handing on others.
std::optional<pid_t> launchDetached(const std::string& program, const std::vector<std::string>& arguments);

/// Runs `program` in place of this process, with the arguments (the first names it), as a restart does. Only
/// standard input, output and error pass to it: whatever else is open is closed on the way. Returns only when
/// that fails, or when not all of the others could be marked to be closed, with errno set.
void executeInPlace(const std::filesystem::path& program, char** arguments);

}  // namespace engine
