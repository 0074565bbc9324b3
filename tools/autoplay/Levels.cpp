/*
 * Plays a run of consecutive levels without a person and stops at the first one that logs an error
 * or isn't credited. A Mode supplies what differs between classic and quote levels, and play()
 * does the rest: prepare a data folder, boot the game, win each level, check the player's
 * progress, and print the speed at the end.
 */
#include <chrono>
#include <cstdio>

#include "engine/device/Log.h"
#include "tools/autoplay/Command.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/driver/Player.h"
#include "tools/driver/QuotePlayer.h"
#include "tools/driver/Start.h"

namespace {

struct Request {
  int from = 0;
  int count = 10;
  std::uint64_t seed = 1;
  /// Where to play and to leave the progress; a folder of the run's own when empty.
  std::filesystem::path dataDir;
};

/// What differs between the two kinds of level.
struct Mode {
  Start (*start)(const Request&);
  void (*playLevel)(Driver&);
  int GameUser::*progress;
};

// Level 0 passes through, later ones shift by one: --from 0 starts at 0, --from 1 at 2.
constexpr Mode classicMode{
    [](const Request& request) { return Start{.level = request.from == 0 ? 0 : request.from + 1}; },
    [](Driver& driver) { Player{driver}.playLevels(); }, &GameUser::levelProcress};

void playQuote(Driver& driver) {
  QuotePlayer player{driver};
  if (!QuotePlayer::screen()) player.enter();
  player.solve();
  player.goOn();
}

constexpr Mode quoteMode{
    [](const Request& request) { return afterQuotes(request.from, request.from + request.count); }, playQuote,
    &GameUser::quoteLevelProcess};

void play(const Mode& mode, const Request& request) {
  const auto began = std::chrono::steady_clock::now();
  // Declared ahead of the driver, and so removed from scope after it: the game is gone before its
  // folder's owner.
  const ScratchFolder scratch;
  const std::filesystem::path data = request.dataDir.empty() ? scratch.path : request.dataDir;
  std::filesystem::create_directories(data);
  engine::log::Capture log;
  Start start = mode.start(request);
  start.seed = request.seed;
  Driver driver{prepare(start, data)};
  finishBoot(driver);

  for (int level = request.from; level < request.from + request.count; ++level) {
    mode.playLevel(driver);
    if (!log.errors().empty()) throw std::runtime_error("an error was logged: " + log.errors().front());
    // Progress counts wins, so after level 3 it must be exactly 4; a win credited twice fails as
    // well.
    if (user().*mode.progress != level + 1)
      throw Stalled{fmt::format("The win of level {} was not credited", level)};
    log.clear();
    fmt::print("level {} won: {} brilliance, {} coins\n", level, user().Brilliance, user().GameMoney);
    std::fflush(stdout);
  }

  const double played = static_cast<double>(driver.frames()) * engine::Time::nominalDelta;
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
  // Both times include the boot. 600 s of play in 10 s prints 60 times real time.
  fmt::print("{} levels, {:.0f} s of play in {:.1f} s: {:.0f} times real time\n", request.count, played,
             taken.count(), played / taken.count());
}

template <const Mode& mode>
void define(CLI::App& command) {
  // Parsing fills the request after this function has returned, so the callback shares ownership
  // to keep it alive.
  const auto request = std::make_shared<Request>();
  command
      .add_option("--from", request->from, "The first level, counted from 0; 0 is a new player's tutorial")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--count", request->count, "How many levels")->check(CLI::PositiveNumber);
  command.add_option("--seed", request->seed, "Of the game's chance");
  command.add_option("--data-dir", request->dataDir,
                     "Play there, and keep the progress, which the game can open");
  command.callback([request] { play(mode, *request); });
}

const Command classic{"classic", "Play classic levels, one after the other", define<classicMode>};
const Command quotes{"quotes", "Play quote levels, one after the other", define<quoteMode>};

}  // namespace
