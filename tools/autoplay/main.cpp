/*
 * Builds the command line from Command objects, each of which adds one subcommand to a shared
 * CLI::App, and turns the outcome into an exit code.
 */
#include <fmt/core.h>

#include <exception>

#include "engine/device/Strings.h"
#include "tools/autoplay/Command.h"

namespace {

CLI::App& program() {
  // Created on first use, because Command objects in other files may be constructed before any
  // global of this one.
  static CLI::App app{"Plays Lexmarrow without a window, through the pointer.", "autoplay"};
  return app;
}

}  // namespace

Command::Command(std::string name, std::string description, std::function<void(CLI::App&)> define) {
  define(*program().add_subcommand(std::move(name), std::move(description)));
}

void addSizeOption(CLI::App& command, glm::ivec2& size) {
  const auto read = [&size](const std::string& text) {
    const auto sides = engine::split(text, 'x');
    // 1080 alone gives 1080 twice, so the number of sides is checked too. Text that is no number
    // becomes 0 and is refused. size must outlive the parsing.
    size = {engine::parseInt(sides.front()).value_or(0), engine::parseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0)
      throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1080x1920");
  };
  command.add_option_function<std::string>("--size", read, "The screen's size in pixels")->type_name("WxH");
}

int main(int argc, char** argv) {
  try {
    program().require_subcommand(1)->parse(argc, argv);
    return 0;
  } catch (const CLI::ParseError& wrongUse) {
    return program().exit(wrongUse);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "autoplay: {}\n", failure.what());
    return 1;
  }
}
