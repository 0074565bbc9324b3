/*
 * Taps the boosters on a running board and compares the unrevealed cells, the stock and the coins
 * before and after. A test picks its own coins and stock through an edit of the player record that
 * is handed to the game at its start. Since a booster takes time to act, counts are mostly read
 * after a wait for play to go on. The crash and restart cases load the record again and look at
 * what was kept.
 */
#include <gmock/gmock.h>

#include "classic/wheel/GameLetter.h"
#include "shell/UITop.h"
#include "tests/support/Playing.h"

using testing::SizeIs;

namespace {

constexpr int allUnlocked = 90;

// Empties the stock of the three paid boosters as well, so that a tap has to be paid from the
// given coins.
Start withCoins(int coins) {
  // The lambda holds its own copy of coins, because it outlives this call.
  return {.edit = [coins](GameUser& player) {
    player.GameMoney = coins;
    player.promoteTip = player.promoteHummer = player.promoteRocket = 0;
  }};
}

void awaitPlay(Playing& game) {
  game.waitUntil([] { return Playing::screen().isGamePlay(); }, "play to go on");
}

// The counts add up over the test: the hint opens one cell, the hammer one more and the rocket
// five, so 1 + 1 + 5 = 7 are gone at the end.
TEST(Boosters, EachRevealsItsCellsForAFreeUse) {
  Playing game{allUnlocked};
  const std::size_t open = game.openCells();
  game.tap("game/hint");
  awaitPlay(game);
  EXPECT_EQ(game.openCells(), open - 1);

  game.tap("game/hammer");
  // Picked before the strike: once revealed, the cell is no longer in this list, but the reference
  // still reaches it.
  Block& chosen = *game.board().unrevealedCells().back();
  game.tap(chosen.node());
  awaitPlay(game);
  EXPECT_EQ(chosen.Answer->text, chosen.cheatAnswer);
  EXPECT_EQ(game.openCells(), open - 2);

  game.tap("game/rocket");
  awaitPlay(game);
  EXPECT_EQ(game.openCells(), open - 7);
  for (const char* booster : {"game/hint", "game/hammer", "game/rocket"})
    EXPECT_EQ(game.textOf(booster), "1");
  EXPECT_THAT(game.sent("user_props_3times_1Level", "attribution"), SizeIs(1));
}

// The hint takes 100 of the 150 coins. The 50 left pay for none of the three, so each tap must
// lead to the shop and open no cell.
TEST(Boosters, WithoutStockTheyCostCoinsAndThenOpenTheShop) {
  Playing game{allUnlocked, withCoins(150)};
  game.tap("game/hint");
  EXPECT_EQ(game.textOf("top/coins"), "50");
  awaitPlay(game);
  // Counted after the paid hint has finished, so that its cell is not mistaken for one opened in
  // the loop.
  const std::size_t open = game.openCells();
  for (const char* booster : {"game/hint", "game/hammer", "game/rocket"}) {
    game.player.tap(booster);
    EXPECT_EQ(ui().UIStack.top(), "UIShop");
    game.wait(0.5f);
    game.back();
    game.player.enterLevel();
  }
  EXPECT_EQ(game.openCells(), open);
}

// The hammer costs all 200 coins on the first tap. Cancelling gives back a hammer in stock, not
// the coins, and the later taps use that one.
TEST(Boosters, AHammerThatIsNotUsedComesBack) {
  Playing game{allUnlocked, withCoins(200)};
  game.tap("game/hammer");
  game.tap("hammerMask/cancel");
  EXPECT_EQ(user().GameMoney, 0);
  EXPECT_EQ(game.textOf("game/hammer"), "1");

  game.tap("game/hammer");
  // Writes the record out while the hammer is raised but unused; the kill then leaves just this
  // state to start from.
  world().store.flush();
  game.kill();
  game.player.enterLevel();
  EXPECT_EQ(game.textOf("game/hammer"), "1");

  game.tap("game/hammer");
  game.tap(game.board().unrevealedCells().front()->node());
  awaitPlay(game);
  game.restart();
  game.player.enterLevel();
  EXPECT_EQ(user().promoteHummer, 0);
}

TEST(Boosters, AHammerStrikesOnlyOneOfTwoQuickTaps) {
  Playing game{allUnlocked};
  const std::vector<Block*> open = game.board().unrevealedCells();
  game.tap("game/hammer");
  game.wait(0.5f);
  game.tapAt(open.front()->node().toScreen());
  game.tapAt(open.back()->node().toScreen());
  game.wait(1);
  EXPECT_EQ(game.openCells(), open.size() - 1);
}

TEST(Boosters, RocketsAloneWinALevelAndNoneIsChargedAfterwards) {
  Playing game{allUnlocked, {.edit = [](GameUser& player) { player.promoteRocket = 50; }}};
  // Rounds up, as the last rocket may find fewer than five cells: 23 cells give 27 / 5 = 5
  // rockets, 20 give 24 / 5 = 4.
  const int needed = static_cast<int>(game.openCells() + 4) / 5;
  for (int rocket = 0; rocket < needed; ++rocket) game.player.tap("game/rocket");
  game.wait(1.4f);
  // Calls the handler directly, as a press that arrives when no cell is left. The stock below must
  // not count it.
  game.screen().btnRockClick();
  game.player.goOn();
  EXPECT_EQ(user().promoteRocket, 50 - needed);
  EXPECT_EQ(user().levelProcress, allUnlocked);
}

TEST(Boosters, HastyShufflesLeaveALetterInEveryPlace) {
  Playing game{allUnlocked};
  // Rounds positions to steps of 7 units, so that a tiny difference after a tween does not matter:
  // 69.8 and 70.1 both become 10.
  const auto places = [] {
    std::vector<std::pair<long, long>> found;
    for (const GameLetter* letter : Playing::screen().wheel->gameLetters)
      found.emplace_back(std::lround(letter->node().anchoredPosition.x / 7),
                         std::lround(letter->node().anchoredPosition.y / 7));
    return found;
  };
  const auto before = places();
  for (int press = 0; press < 5; ++press) game.tap("game/shuffle");
  game.wait(0.6f);
  // Compared in order, the places must differ; compared without order they must be the same, so no
  // two letters share a place.
  EXPECT_NE(places(), before);
  EXPECT_THAT(places(), testing::UnorderedElementsAreArray(before));
  game.player.solve();
}

TEST(Boosters, AWordTheyCompleteTurnsToTheBoardsColourAndOnlyThenToTheTextColour) {
  Playing game{allUnlocked, {.edit = [](GameUser& player) { player.promoteHummer = 20; }}};
  const std::vector<Block*> word = game.board().visibleCells(0);
  for (Block* cell : word) {
    if (!cell->unrevealed()) continue;
    game.tap("game/hammer");
    game.tap(cell->node());
    game.waitUntil([cell] { return !cell->unrevealed(); }, "the hammer to strike");
  }
  const Text& letter = *word.front()->Answer;
  int framesInBoardColour = 0;
  // Watches one second, at 60 frames a second. The 0.132 s of board colour are 7.9 frames, hence
  // at least 7 whole ones.
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    if (letter.color == ui().useLevelColor) ++framesInBoardColour;
  }
  // It holds the board's colour from the end of one tween to the start of the next, 0.132 s.
  EXPECT_GE(framesInBoardColour, 7);
  EXPECT_EQ(letter.color, ui().useTextColor);
}

// Three of the five bees are spent on entering, which leaves 2. After the restart it must still be
// 2: a resumed board sends out no new ones.
TEST(Bees, ThreeRevealFirstLettersAndLeaveCoinsThatOutlastARestart) {
  Playing game{allUnlocked, {.edit = [](GameUser& player) { player.promotebEE = 5; }}};
  const auto looks = [] {
    std::vector<std::pair<std::string, bool>> cells;
    for (const Block* cell : Playing::board().blocks)
      cells.emplace_back(cell->Answer->text, cell->specialBlock);
    return cells;
  };
  EXPECT_EQ(ui().uITop->BeeText->text, "2");
  EXPECT_THAT(user().saveTip, SizeIs(3));
  const auto afterTheBees = looks();

  game.restart();
  game.player.enterLevel();
  EXPECT_EQ(looks(), afterTheBees);
  EXPECT_EQ(user().promotebEE, 2);
}

}  // namespace
