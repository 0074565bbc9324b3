#pragma once

#include <filesystem>
#include <functional>

#include "foundation/GameUser.h"
#include "tools/driver/Driver.h"

/// Noon on days of one week.
namespace day {
inline constexpr engine::DateTime butterflies{2025, 3, 11, 12};  ///< A Tuesday.
inline constexpr engine::DateTime quiet{2025, 3, 13, 12};        ///< A Thursday, without any event.
inline constexpr engine::DateTime race{2025, 3, 15, 12};         ///< A Saturday.
}  // namespace day

/// Who starts the game, when, and on what screen.
struct Start {
  /// The level on the play button, counted from 1, of a player who has won those before it and has seen the
  /// tips and offers up to and including its own. 0 is a player who has never started the game.
  int level = 0;
  /// Changes the record before the game reads it. `world().store` is the game's own at that moment.
  std::function<void(GameUser&)> edit = {};
  engine::DateTime clock = day::quiet;
  glm::ivec2 size{1080, 1920};
  std::uint64_t seed = 1;
  bool developer = false;
  std::filesystem::path servicesDir = {};
  /// Runs the game until the first screen has opened. Otherwise no frame has run.
  bool boot = true;
  /// Leaves the consent form, interstitials and the rating prompt to the caller, when false.
  bool dismissesInterruptions = true;
};

/// Writes the player's record into the data folder, and returns the setup that starts the game on it.
/// No other world may exist meanwhile.
Driver::Setup prepare(const Start& start, const std::filesystem::path& dataDir);

/// Runs a game that has just been started until the home screen or the tutorial has opened.
void finishBoot(Driver& driver);

/// Fills the record as a player of long standing has it: three full butterfly scenes, a race under way, a
/// board half done.
void makeLongStanding(GameUser& player);
