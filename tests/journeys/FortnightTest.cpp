/*
 * Plays long journeys through a driven game: one new player over fourteen days, then samples of
 * later levels and quotes, each in a game of its own. The helpers of the fortnight share one game
 * and one player, so every step builds on what the days before left behind. A day begins with a
 * restart into the next noon, then takes its prize, gift, purchase and quote, and plays its levels
 * last.
 */
#include <gmock/gmock.h>

#include "classic/game/UIGame.h"
#include "meta/shop/DataOrder.h"
#include "shell/catalogue/GameMap.h"
#include "tests/support/Game.h"
#include "tools/driver/QuotePlayer.h"
#include "tools/driver/Shopping.h"

using engine::DateTime;

namespace {

/// A new player who comes every day at noon, from a Wednesday on, and takes up whatever the day offers.
class Fortnight : public testing::Test {
 protected:
  static bool todayIs(int weekday) { return world().clock.now().weekday() == weekday; }

  // One and a half days after the start of today is tomorrow's noon: 86,400 * 3 / 2 = 129,600
  // seconds, or 36 hours. Going by the date keeps the visits at noon however long the day's play
  // took.
  void comeBackTomorrow() {
    // The tuple holds copies, so the values from before the restart can be compared with the
    // record loaded after it. Coins are checked apart, since they may grow on a restart but not
    // shrink.
    const auto kept = [] {
      return std::tuple{user().levelProcress, user().quoteLevelProcess, user().Brilliance};
    };
    const auto before = kept();
    const int coins = user().GameMoney;
    const DateTime now = world().clock.now();
    const DateTime noon = now.date().addSeconds(DateTime::secondsPerDay * 3 / 2);
    game.restart(static_cast<double>(noon.epochSeconds() - now.epochSeconds()));
    EXPECT_EQ(kept(), before);
    EXPECT_GE(user().GameMoney, coins);
  }

  void collectRacePrize() {
    game.tap("raceResult/continue");
    game.tap("raceRewards/collect");
    game.waitUntilGone("raceRewards");
    EXPECT_FALSE(user().isInChampionshipSpellOut);
  }

  void takeDailyGift() {
    player.takeDailyGift();
    EXPECT_EQ(user().dailyGiftSaveDay, world().clock.now().day);
  }

  void buyCoins() {
    const int coins = user().GameMoney;
    player.tap("top/shop");
    askFor(game, "vantory_0002");
    pay(game);
    collect(game);
    game.tap("shopDialog/close");
    EXPECT_EQ(user().GameMoney, coins + 1340);
  }

  void solveQuotes(int count) {
    QuotePlayer quotes{game};
    quotes.enter();
    for (int solved = 0; solved < count; ++solved) {
      quotes.solve();
      quotes.goOn();
    }
    player.tap("quote/back");
  }

  void hatchButterflies() {
    ASSERT_GT(user().ActivityCollectButterfly + user().nextButterId, 0);
    player.tap("game/back");
    player.tap("home/butterflyButton");
    // The condition taps as it waits: each round presses whichever button can be pressed, until no
    // pupa is left and the butterfly screen is on top again.
    const auto allHatched = [this] {
      for (const char* button : {"hatching/hatch", "merging/merge"})
        if (game.canTap(button)) game.tap(button);
      return user().ActivityCollectButterfly == 0 && ui().UIStack.isTop("UIButterfly");
    };
    game.waitUntil(allHatched, "the pupas to hatch");
  }

  Game game{{.clock = {2025, 3, 5, 12}}};
  Player player{game};
};

TEST_F(Fortnight, ANewPlayerWinsAHundredAndTwentyLevelsAndMeetsEveryFeature) {
  constexpr int sunday = 0, monday = 1, wednesday = 3, friday = 5;
  const engine::log::Capture log;
  player.playLevels(20);
  // With the 20 levels of the first day these make 120, hence LEVEL 121 at the end. The thirteen
  // returns run from Thursday the 6th to Tuesday the 18th and hold two Fridays, which accounts for
  // the two orders expected below.
  for (const int levels : {20, 20, 6, 6, 4, 12, 10, 4, 4, 4, 4, 3, 3}) {
    comeBackTomorrow();
    SCOPED_TRACE(world().clock.now().format(DateTime::isoPattern));
    if (todayIs(monday)) collectRacePrize();
    takeDailyGift();
    if (todayIs(friday)) buyCoins();
    if (user().quoteUnlockLevelCount > user().quoteLevelProcess + 1) solveQuotes(1);
    player.playLevels(levels);
    if (todayIs(sunday)) {
      EXPECT_GT(user().spellScore, 0);
    }
    if (todayIs(wednesday)) hatchButterflies();
  }

  game.restart();
  EXPECT_EQ(game.textOf("home/play"), "LEVEL 121");
  EXPECT_EQ(user().quoteLevelProcess, 12);
  EXPECT_GT(ui().levelGifts.at(user().giftIndex + 1).level, 120) << "every gift box so far was opened";
  EXPECT_THAT(DataOrder::Instance().GetUserProducts(), testing::SizeIs(2));
  EXPECT_GT(user().nextButterId, 0);
  EXPECT_TRUE(user().firstShowHummer && user().firstShowRocket && user().ShowPiggyBank);
  EXPECT_FALSE(log.contains("not on the analytics whitelist"))
      << "ta_keys.json lacks a name that the game sends";
}

TEST(WholeCatalogue, ASampleOfLevelsIsWonByThePointer) {
  constexpr int samples = 16;
  int levels = 0;
  for (int sample = 0; sample < samples; ++sample) {
    // The first round multiplies by zero, so it gives 121 although the catalogue's size is not
    // known yet. The last gives levels - 1. Were there 1,000 levels, sample 1 would be 121 + 878 /
    // 15 = 179.
    const int level = 121 + sample * (levels - 122) / (samples - 1);
    SCOPED_TRACE(level);
    auto game = Game::atLevel(level);
    levels = ui().gameMap->levelCount();
    Player{game}.playLevels();
    EXPECT_EQ(user().levelProcress, level);
    EXPECT_EQ(ui().uIGame->nowlevel, level);
  }
}

TEST(WholeCatalogue, ASampleOfQuotesIsWonByThePointer) {
  for (const int solved : {40, 500, 1000, 1500, 1990}) {
    SCOPED_TRACE(solved);
    Game game{afterQuotes(solved, solved + 2)};
    QuotePlayer player{game};
    player.enter();
    player.solve();
    player.goOn();
    EXPECT_EQ(user().quoteLevelProcess, solved + 1);
  }
}

}  // namespace
