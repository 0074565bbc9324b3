#include <gmock/gmock.h>

#include "tests/butterfly/EventGame.h"
#include "tests/support/Game.h"

using engine::DateTime;

namespace {

/// The player sets the phone's clock to `moment` and starts the game again.
void startAgainOn(Game& game, const DateTime& moment) {
  game.restart(static_cast<double>(moment.secondsSince(world().clock.now())));
}

/// Collects the prize of a race that the start has settled, as a player would; whether there was one.
bool collectRacePrize(Game& game) {
  if (!game.shows("raceResult")) return false;
  game.tap("raceResult/continue");
  game.tap("raceRewards/collect");
  game.waitUntilGone("raceRewards");
  return true;
}

TEST(CalendarPeriods, ARaceWeekendIsPaidOnceWhenTheClockGoesBackBeforeItAndReturns) {
  auto game = Game::atLevel(70, {.clock = {2025, 3, 15, 13}});
  ASSERT_TRUE(user().isInChampionshipSpellOut);
  const int coins = user().GameMoney;
  int prizes = 0;
  // The weekend of the 1st was never raced: the clock may race it once.
  startAgainOn(game, {2025, 3, 1, 12});
  prizes += collectRacePrize(game);
  EXPECT_EQ(prizes, 0) << "the race of the 15th has not ended";
  EXPECT_TRUE(user().isInChampionshipSpellOut);
  startAgainOn(game, {2025, 3, 15, 14});
  prizes += collectRacePrize(game);
  EXPECT_EQ(prizes, 1) << "the race of the 1st, ended";
  EXPECT_TRUE(user().isInChampionshipSpellOut) << "the race of the 15th goes on";
  EXPECT_EQ(user().spellEndTime, "2025-03-17 12:00:00");
  startAgainOn(game, {2025, 3, 17, 12});
  prizes += collectRacePrize(game);
  startAgainOn(game, {2025, 3, 16, 12});
  prizes += collectRacePrize(game);
  EXPECT_FALSE(user().isInChampionshipSpellOut);
  EXPECT_EQ(prizes, 2);
  EXPECT_EQ(user().GameMoney, coins + 2 * 50) << "two races, each last of twenty";
}

TEST(CalendarPeriods, WeekendsRacedOnAClockFarAheadAreNotRacedAgainWhenTheyCome) {
  const DateTime thursday = day::quiet;
  auto game = Game::atLevel(70, {.clock = thursday});
  int prizes = 0;
  for (const DateTime saturday :
       {DateTime{2026, 3, 14, 12}, {2026, 3, 21, 12}, {2026, 3, 28, 12}, {2026, 4, 4, 12}}) {
    SCOPED_TRACE(saturday.format());
    startAgainOn(game, saturday);
    prizes += collectRacePrize(game);
    EXPECT_TRUE(user().isInChampionshipSpellOut);
    startAgainOn(game, thursday);
    prizes += collectRacePrize(game);
    EXPECT_FALSE(user().isInChampionshipSpellOut);
  }
  EXPECT_EQ(prizes, 3) << "the races of the 14th, 21st and 28th ended when the next began";
  for (const DateTime again : {DateTime{2026, 3, 14, 12}, {2026, 3, 22, 12}, {2026, 3, 29, 12}}) {
    startAgainOn(game, again);
    EXPECT_FALSE(user().isInChampionshipSpellOut) << again.format() << " was raced";
    prizes += collectRacePrize(game);
  }
  startAgainOn(game, {2026, 4, 5, 12});
  EXPECT_TRUE(user().isInChampionshipSpellOut) << "the race of the 4th goes on";
  startAgainOn(game, {2026, 4, 6, 12});
  prizes += collectRacePrize(game);
  EXPECT_EQ(prizes, 4) << "each weekend once";
}

TEST(CalendarPeriods, AStartAYearAheadLeavesTheButterflyRunItsPupas) {
  EventGame game({}, 80);
  user().addActivityPupa(45);
  ASSERT_EQ(user().ActivityCollectButterfly, 2);
  ASSERT_EQ(user().InActivityCollectPupa, 5);
  startAgainOn(game, {2026, 3, 10, 12});
  user().addActivityPupa(20);
  startAgainOn(game, {2025, 3, 11, 13});
  EXPECT_TRUE(game.shows("home/butterflyButton"));
  EXPECT_EQ(user().ActivityCollectButterfly, 2);
  EXPECT_EQ(user().InActivityCollectPupa, 5);
  startAgainOn(game, {2026, 3, 11, 12});
  EXPECT_EQ(user().ActivityCollectButterfly, 1) << "the run of the clock's mistake keeps its own";
  EXPECT_EQ(user().InActivityCollectPupa, 0);
}

TEST(CalendarPeriods, LoginDaysCountADayAtATimeAfterAStartWeeksAhead) {
  auto game = Game::atLevel(
      12, {.edit = [](GameUser& player) { player.newerThan146 = true; }, .clock = {2026, 3, 10, 12}});
  startAgainOn(game, {2026, 3, 30, 12});
  for (int day = 11; day <= 15; ++day) startAgainOn(game, {2026, 3, day, 12});
  EXPECT_EQ(user().loginDaysAccum, 7);
  startAgainOn(game, {2026, 3, 30, 12});
  startAgainOn(game, {2026, 3, 15, 18});
  EXPECT_EQ(user().loginDaysAccum, 7) << "each day counts once";
}

}  // namespace
