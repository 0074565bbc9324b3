/*
 * Taps and pays while the game is busy with something else, then checks that the flow still
 * reaches its usual end.
 */
#include <gtest/gtest.h>

#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Shopping.h"

// Input at moments that the flows do not expect.

TEST(BadTiming, TapsDuringTheBootDoNoHarm) {
  auto game = Game::atLevel(80, {.boot = false});
  for (int taps = 0; taps < 10; ++taps) game.tapAt(world().screenSize() / 2.f);
  finishBoot(game);
  EXPECT_TRUE(game.shows("home/play"));
}

TEST(BadTiming, APaymentDuringThePiggyBanksIntroductionLetsTheVictoryGoOn) {
  auto game = Game::atLevel(32);
  Player player{game};
  player.solve();
  // Asked for before the victory goes on, but paid while the piggy bank is showing.
  askFor(game, "vantory_bundle_0002");
  game.waitFor("piggyBank");
  pay(game);
  collect(game);
  player.goOn();
}
