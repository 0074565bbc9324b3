#pragma once

#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

/// A game in which a classic level, counted from 1, has just begun.
struct Playing : Game {
  explicit Playing(int level, Start start = {}) : Game{(start.level = level, start)} { player.enterLevel(); }

  static UIGame& screen() { return *ui().uIGame; }
  static Board& board() { return *screen().board; }
  static std::size_t openCells() { return board().unrevealedCells().size(); }

  Player player{*this};
};
