/*
 * Leaves a level by crash, restart or the way home and checks that the board, coins and paid
 * boosters come back as they were. For a crash the store is flushed first and the game killed
 * next, so the following start sees what had been recorded by then. The replay tests play an
 * earlier level and check that it leaves the progress and the current level's board untouched.
 */
#include <gmock/gmock.h>

#include "tests/support/Playing.h"

using testing::ElementsAre;

namespace {

// Counted from one, as on the screen. A player starting here has 89 levels behind them, so
// levelProcress equals this number once the level is won.
constexpr int level = 90;

void goHome(Playing& game) {
  game.player.tap("game/back");
  game.waitFor("home/play");
  game.wait(0.6f);
}

// Takes a level counted from one, while the screen holds an index from zero: 89 is checked as 88.
// A failed ASSERT ends this helper but not the calling test.
void replay(Playing& game, int earlierLevel) {
  game.tap("home/map");
  game.wait(1);
  game.tap(fmt::format("levelMap/level{}", earlierLevel));
  game.waitUntilGone("home");
  game.player.enterLevel();
  ASSERT_EQ(game.screen().nowlevel, earlierLevel - 1);
}

TEST(Resume, AFoundWordSurvivesACrash) {
  Playing game{level};
  const std::string word = Player::missingWords().back();
  game.player.swipe(word);
  const std::size_t open = game.openCells();
  world().store.flush();
  game.kill();
  game.player.enterLevel();
  EXPECT_THAT(user().saveAnswer, ElementsAre(word));
  EXPECT_EQ(game.openCells(), open);
  EXPECT_TRUE(game.shows("game/dictionary"));
}

// Both passes must end at the same total: a coin is neither lost when the game dies during its
// flight nor paid again at the next start.
TEST(Resume, EachCoinOfTheBoardIsPaidOnceWhetherOrNotItsFlightEnds) {
  for (const bool crashes : {false, true}) {
    SCOPED_TRACE(crashes);
    Playing game{level};
    const auto coinsOnBoard = [] {
      return std::ranges::count_if(Playing::board().unrevealedCells(), &Block::specialBlock);
    };
    ASSERT_GT(coinsOnBoard(), 0);
    // Fixed before the first swipe, at one coin a cell: 200 coins and 3 coin cells make 203.
    const auto total = user().GameMoney + coinsOnBoard();
    // The number of missing words bounds the loop, so that a swipe that finds nothing cannot keep
    // it running for ever.
    for (auto words = Player::missingWords().size(); coinsOnBoard() > 0 && words > 0; --words)
      game.swipe(Player::wayOf(Player::missingWords().front()));
    ASSERT_EQ(coinsOnBoard(), 0) << "every word was found, and still a coin is on the board";
    if (crashes) {
      world().store.flush();
      game.kill();
    }
    game.wait(2);
    EXPECT_EQ(user().GameMoney, total);
    EXPECT_EQ(game.textOf("top/coins"), std::to_string(total));
  }
}

TEST(Resume, WhatABoosterWasPaidForSurvivesACrashBeforeItShows) {
  for (const auto& [booster, cells] : {std::pair{"game/hint", 1U}, {"game/rocket", 5U}}) {
    Playing game{level};
    const std::size_t open = game.openCells();
    game.tap(booster);
    // Flushed right after the tap, with no wait for the effect, so the cells must already be in
    // the record.
    world().store.flush();
    game.kill();
    game.player.enterLevel();
    EXPECT_EQ(game.openCells(), open - cells) << booster;
  }
}

TEST(Resume, GoingHomeKeepsTheBoard) {
  Playing game{level};
  game.player.swipe(Player::missingWords().front());
  const std::vector<std::string> missing = Player::missingWords();
  goHome(game);
  game.player.enterLevel();
  EXPECT_EQ(Player::missingWords(), missing);
  game.player.playLevels();
}

TEST(Resume, NoPraiseFollowsThePlayerHome) {
  Playing game{level};
  // Takes the longest missing word, the first one if several are equally long.
  game.player.swipe(std::ranges::max(Player::missingWords(), {}, &std::string::size));
  game.waitFor("combo/praise");
  game.tap("game/back");
  game.wait(0.5f);
  EXPECT_FALSE(game.shows("combo/praise"));
}

// The indices from -5 to 499 cover every cell of the board and many that do not exist. The special
// entry and the word fit nowhere on it either. Skipping these must still leave a complete board,
// which is won on opening.
TEST(Resume, ACompleteBoardIsWonAtOnceAndStrayEntriesAreSkipped) {
  auto game = Game::atLevel(level, {.edit = [](GameUser& player) {
                              player.haveData = true;
                              // Marks the saved board as that of the current level.
                              player.saveDataIndex = player.levelProcress;
                              for (int index = -5; index < 500; ++index) player.saveTip.push_back(index);
                              player.special = {{99, 99}};
                              player.saveAnswer = {"NOWHERE"};
                            }});
  Player player{game};
  player.tap("home/play");
  player.goOn();
  EXPECT_EQ(user().levelProcress, level);
}

TEST(Replay, EarnsNoProgressAndLeadsOnToTheNewLevel) {
  Playing game{level};
  const int brilliance = user().Brilliance;
  goHome(game);
  replay(game, level - 1);
  game.player.tap("game/hint");
  game.player.playLevels();
  EXPECT_EQ(game.textOf("game/level"), "LEVEL 90");
  EXPECT_EQ(user().Brilliance, brilliance);
}

// The rocket is fired on the replayed board. If its cells got into the saved board of the current
// level, the last count would be lower than the first.
TEST(Replay, LeavesNothingOnTheNextBoard) {
  Playing game{level};
  const std::size_t open = game.openCells();
  goHome(game);
  replay(game, level - 1);
  game.player.tap("game/rocket");
  goHome(game);

  game.player.enterLevel();
  game.tapAt(game.screen().wheel->node().toScreen());
  // Makes the final count come from the saved record instead of from what the game still held in
  // memory.
  game.restart();
  game.player.enterLevel();
  EXPECT_EQ(game.openCells(), open);
}

}  // namespace
