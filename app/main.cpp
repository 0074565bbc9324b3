#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/device/Failure.h"
#include "engine/device/Launch.h"
#include "engine/host/Window.h"

namespace {

engine::World::Exit play(const Options& options) {
  engine::Window window("Lexmarrow", options.size);
  const auto world = app::makeWorld(options, window.screenPixels());
  window.setIcon(engine::Sprite("art/app_icon"));
  window.run(*world);
  // Progress that cannot be written is worth a wait: the game stays, and says why, until the write succeeds
  // or the player closes it once more.
  if (!world->quit() && world->exitRequested() == engine::World::Exit::Quit) {
    world->stayUntilSaved();
    window.run(*world);
    world->quit();
  }
  return world->exitRequested();
}

[[noreturn]] void executeAnew(const std::filesystem::path& program, char** arguments) {
  engine::executeInPlace(program, arguments);
  throw engine::FatalError(fmt::format("The game cannot be restarted: {}", std::strerror(errno)));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = parseOptions(argc, argv, std::cout);
    if (!options) return EXIT_SUCCESS;
    // Asked now, because the link goes stale if the program is rebuilt or upgraded while it runs.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    if (play(*options) == engine::World::Exit::Restart) executeAnew(program, argv);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Not only `FatalError`: an exception that nobody catches unwinds nothing, and the store is written as it
    // goes.
    std::cerr << "lexmarrow: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
