/*
 * Plays the game while a FullDisk makes its writes fail, and checks what the player is told and
 * what is saved afterwards. The disk has room again as soon as the FullDisk object goes, so its
 * scope marks the length of the trouble.
 */
#include <gmock/gmock.h>

#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/Player.h"

namespace {

TEST(SaveWarning, TellsOnceThatWinsCannotBeSavedAndLetsPlayGoOn) {
  auto game = Game::atLevel(12);
  Player player(game);
  // One declaration covers every logged error that contains this text, however often the write is
  // tried.
  expectLoggedError("Cannot write the store");
  {
    const FullDisk full;
    player.playLevels();
    game.waitFor("saveWarning");
    EXPECT_TRUE(game.showsText("Your progress cannot be saved until the disk has room again"));
    game.tap("saveWarning/close");
    EXPECT_FALSE(game.shows("saveWarning"));
    player.playLevels();
    game.wait(2);
    EXPECT_FALSE(game.shows("saveWarning")) << "once is enough";
  }
  game.wait(2);
  // The game boots again from its folder, so the next line sees only what had reached the disk.
  game.kill();
  EXPECT_EQ(user().levelProcress, 13) << "both wins reach the disk once it has room";
}

TEST(SaveWarning, GoesOnceAWriteSucceedsAgain) {
  auto game = Game::atLevel(12);
  expectLoggedError("Cannot write the store");
  {
    const FullDisk full;
    user().addMoney(5);
    game.waitFor("saveWarning");
  }
  game.waitUntilGone("saveWarning");
  EXPECT_TRUE(game.shows("home"));
}

TEST(SaveWarning, AQuitThatCannotSaveWaitsForTheWrite) {
  auto game = Game::atLevel(12);
  expectLoggedError("Cannot write the store");
  // An optional lets the disk get room in the middle of the test, after the refused quit.
  std::optional<FullDisk> full{std::in_place};
  user().addMoney(5);
  EXPECT_FALSE(world().quit());
  world().stayUntilSaved();
  game.waitFor("saveWarning");
  EXPECT_TRUE(game.showsText("The game stays open until it can save your progress"));
  full.reset();
  game.waitUntil([] { return world().exitRequested() == engine::World::Exit::Quit; }, "the quit");
  EXPECT_TRUE(world().quit());
}

}  // namespace
