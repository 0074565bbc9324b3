/*
 * Boots the game to its first screen at the start and after each restart or kill, and answers
 * questions about its journal and sounds.
 */
#include "tests/support/Game.h"

#include <algorithm>

// TempDir is the first base, so its folder exists before Driver uses it and outlasts Driver.
Game::Game(const Start& start) : Driver(prepare(start, path())) {
  if (start.boot) finishBoot(*this);
}

Game Game::atLevel(int level, Start start) {
  start.level = level;
  return Game{start};
}

void Game::restart(double away) {
  Driver::restart(away);
  finishBoot(*this);
}

void Game::kill() {
  Driver::kill();
  finishBoot(*this);
}

std::vector<AnalyticsJournal::Entry> Game::sent(std::string_view name, std::string_view service) const {
  return engine::service<AnalyticsJournal>().named(name, service);
}

int Game::timesPlayed(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(world().audio.history(), sound));
}
