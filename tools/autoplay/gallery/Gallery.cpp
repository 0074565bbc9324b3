/*
 * Runs the `gallery` command and the Gallery class that its areas use. Areas put themselves into a
 * map before main() begins; the command then visits all of them, or the one asked for, each with a
 * Gallery of its own. A Gallery runs one game at a time and writes its pictures to the given
 * folder, while the game's data sits in a subfolder that goes with the game.
 */
#include "tools/autoplay/gallery/Gallery.h"

#include <unistd.h>

#include <map>

#include "tools/autoplay/Command.h"

namespace {

using Tour = std::function<void(Gallery&)>;

// Made at first use, because areas in other source files register during static initialisation, in
// no set order between files. The map sorts by name, which is also the order of the visits.
std::map<std::string, Tour>& areas() {
  static std::map<std::string, Tour> all;
  return all;
}

struct Request {
  std::string folder;
  glm::ivec2 size{1080, 1920};
  std::string only;
};

/// An area that stalls or logs an error is reported, and the others are still visited.
bool visit(const std::string& area, const Tour& tour, const Request& request) {
  const engine::log::Capture log;
  // Only a stall is caught; another exception ends the whole run. The gallery is destroyed at the
  // end of this block, so errors logged while its game closes still count below.
  try {
    Gallery gallery{request.folder, area, request.size};
    tour(gallery);
  } catch (const Stalled& stalled) {
    fmt::print(stderr, "{}: {}\n", area, stalled.what());
    return false;
  }
  return log.errors().empty();
}

void shootAll(const Request& request) {
  if (!request.only.empty() && !areas().contains(request.only))
    throw std::runtime_error(fmt::format("there is no area \"{}\"", request.only));
  std::vector<std::string> failed;
  for (const auto& [area, tour] : areas())
    if ((request.only.empty() || request.only == area) && !visit(area, tour, request)) failed.push_back(area);
  // Thrown after the loop, so the command fails but the pictures of the other areas are there.
  if (!failed.empty()) throw std::runtime_error("trouble in " + engine::join(failed, ", "));
}

void define(CLI::App& command) {
  const auto request = std::make_shared<Request>();
  command.add_option("DIR", request->folder, "Where the pictures go")->required();
  addSizeOption(command, request->size);
  command.add_option("--only", request->only, "One area instead of all")->type_name("AREA");
  command.callback([request] { shootAll(*request); });
}

const Command gallery{"gallery", "Take a screenshot of every screen and dialog", define};

}  // namespace

Gallery::Area::Area(std::string name, std::function<void(Gallery&)> tour) {
  // The first area of a name stays; a second one with the same name is not added.
  areas().emplace(std::move(name), std::move(tour));
}

// dataDir_ is built from folder_, which must therefore be declared before it. The process id keeps
// two runs into the same folder apart.
Gallery::Gallery(std::filesystem::path folder, std::string area, glm::ivec2 size)
    : folder_(std::filesystem::absolute(folder)),
      area_(std::move(area)),
      size_(size),
      dataDir_(folder_ / fmt::format(".data-{}", getpid())) {
  std::filesystem::create_directories(folder_);
}

Gallery::~Gallery() { endGame(); }

void Gallery::endGame() {
  // The game goes first, as its data folder must not be deleted under it.
  game_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

// Destroys the game before, so references from earlier calls end here. The size in `how` is
// overridden, and with `boot` off the caller has to call finishBoot itself.
Driver& Gallery::start(Start how) {
  endGame();
  how.size = size_;
  game_ = std::make_unique<Driver>(prepare(how, dataDir_));
  if (how.boot) finishBoot(*game_);
  return *game_;
}

// Needs a game, so start() must have been called before.
void Gallery::shoot(std::string_view name, float settle) {
  const auto file = folder_ / fmt::format("{}-{}.png", area_, name);
  game_->wait(settle);
  game_->screenshot(file);
  fmt::print("{}\n", file.string());
}
