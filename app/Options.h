#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/device/Device.h"

/// What the command line asks for, with the defaults filled in.
struct Options {
  engine::DeviceOptions device;
  std::filesystem::path servicesDir;
  std::string contentUrl;          ///< Ends with a slash.
  std::optional<glm::ivec2> size;  ///< Of the window; without one it fits the desktop.
};

/// Nothing when the command line only asked for the help or the version, which then goes to `out`.
/// Throws `engine::FatalError` for a wrong option, or when the program's resources are missing.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out);
