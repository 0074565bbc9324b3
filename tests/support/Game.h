#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "services/local/AnalyticsJournal.h"
#include "shell/UIControl.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Start.h"

/// The real game on a data folder of its own, booted to its first screen. One exists at a time.
///
///     auto game = Game::atLevel(74, {.edit = [](GameUser& player) { player.GameMoney = 0; }});
///     game.tap("home/play");
class Game : private TempDir, public Driver {
 public:
  explicit Game(const Start& start = {});

  /// In the tutorial.
  static Game newPlayer(const Start& start = {}) { return Game{start}; }
  /// On the home screen, with that level, counted from 1, on the play button.
  static Game atLevel(int level, Start start = {});

  /// These also boot to the first screen.
  void restart(double away = 0);
  void kill();

  /// The analytics entries of that name in this run, from one service ("product", "design", "app",
  /// "attribution") or from any.
  std::vector<AnalyticsJournal::Entry> sent(std::string_view name, std::string_view service = {}) const;
  /// How often the sound is among the latest played.
  int timesPlayed(std::string_view sound) const;
};
