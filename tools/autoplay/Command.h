#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

/// Defining one at namespace scope adds a subcommand to `autoplay`. `define` gives the subcommand its options
/// and its callback; an exception from the callback is printed, and ends the program non-zero.
struct Command {
  Command(std::string name, std::string description, std::function<void(CLI::App&)> define);
};

/// Adds "--size WxH". `size` must outlive the parsing.
void addSizeOption(CLI::App& command, glm::ivec2& size);
