#include <gmock/gmock.h>

#include "foundation/player/RecordDates.h"
#include "tests/butterfly/EventGame.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

using engine::DateTime;

namespace {

/// The player sets the phone's clock to `moment` and starts the game again.
void startAgainOn(Game& game, const DateTime& moment) {
  game.restart(static_cast<double>(moment.secondsSince(world().clock.now())));
}

std::string trace(const std::vector<DateTime>& visits) {
  std::string text;
  for (const DateTime& visit : visits) text += visit.format("%a %Y-%m-%d %H:%M ");
  return text;
}

TEST(ClockChanges, TheDailyGiftAndTheDaysCountsComeOnceForEachLaterDate) {
  const struct {
    std::vector<DateTime> visits;
    std::vector<bool> offered;
  } journeys[] = {
      {{{2025, 3, 13, 12}, {2025, 3, 14, 12}}, {true, true}},
      {{{2025, 3, 14, 12}, {2025, 3, 13, 12}, {2025, 3, 14, 12}, {2025, 3, 15, 12}},
       {true, false, false, true}},
      {{{2025, 3, 13, 12}, {2025, 3, 14, 12}, {2025, 3, 13, 12}, {2025, 3, 14, 12}},
       {true, true, false, false}},
      {{{2025, 3, 13, 12}, {2025, 4, 13, 12}, {2025, 5, 13, 9}}, {true, true, true}},
      // A gift taken on a clock far ahead is the clock's mistake, and today's comes; the day that was paid on
      // such a clock comes once all the same.
      {{{2026, 3, 14, 12}, {2025, 3, 14, 12}, {2025, 3, 15, 12}}, {true, true, true}},
      {{{2025, 3, 14, 12}, {2025, 3, 11, 12}, {2025, 3, 14, 12}, {2025, 3, 15, 12}},
       {true, true, false, true}},
      // A day paid once is not paid again on a clock put back into it, however far.
      {{{2025, 3, 12, 12},
        {2025, 3, 13, 12},
        {2025, 3, 14, 12},
        {2025, 3, 12, 12},
        {2025, 3, 13, 12},
        {2025, 3, 14, 12},
        {2025, 3, 15, 12}},
       {true, true, true, false, false, false, true}},
      {{{2026, 3, 14, 12}, {2025, 3, 14, 12}, {2026, 3, 14, 12}, {2026, 3, 15, 12}},
       {true, true, false, true}},
  };
  for (const auto& [visits, offered] : journeys) {
    SCOPED_TRACE(trace(visits));
    auto game = Game::atLevel(12, {.clock = visits.front()});
    const int coins = user().GameMoney;
    int gifts = 0;
    for (std::size_t visit = 0; visit < visits.size(); ++visit) {
      if (visit > 0) {
        user().nowDayLevel = 7;
        GameUser::Save();
        startAgainOn(game, visits[visit]);
      }
      EXPECT_EQ(game.shows("home/dailyGift"), offered[visit]) << "visit " << visit;
      EXPECT_EQ(user().nowDayLevel == 0, offered[visit]) << "the day's counters, visit " << visit;
      if (!game.shows("home/dailyGift")) continue;
      Player{game}.takeDailyGift();
      ++gifts;
    }
    EXPECT_EQ(user().GameMoney, coins + 60 * gifts);
  }
}

TEST(ClockChanges, ARecordThatKnowsOnlyTheDayOfItsGiftIsReadAsBefore) {
  const auto claimedOnThe13th = [](GameUser& player) { player.dailyGiftSaveDay = 13; };
  auto game = Game::atLevel(12, {.edit = claimedOnThe13th, .clock = {2025, 3, 13, 12}});
  EXPECT_FALSE(game.shows("home/dailyGift"));
  startAgainOn(game, {2025, 3, 14, 12});
  EXPECT_TRUE(game.shows("home/dailyGift"));
}

TEST(ClockChanges, DatesThatCannotBeReadAreKeptAsideAndTheRecordIsReadByItsDays) {
  auto game = Game::atLevel(12, {.clock = {2025, 3, 13, 12}});
  const std::string damaged = R"({"dates": {"dailyGiftSaveDay": )";
  world().store.setString(RecordDates::storeKey, damaged);
  startAgainOn(game, {2025, 3, 14, 12});
  ASSERT_TRUE(game.shows("home/dailyGift"));
  Player{game}.takeDailyGift(1);
  game.restart();
  EXPECT_FALSE(game.shows("home/dailyGift"));
  EXPECT_EQ(world().store.getString(fmt::format("{}_unreadable", RecordDates::storeKey)), damaged);
}

TEST(ClockChanges, ARaceIsSettledAndPaidOnceItsEndHasPassed) {
  const DateTime saturday = day::race;
  const DateTime monday = saturday.date().addDays(2).addSeconds(8 * 3600);
  const struct {
    std::vector<DateTime> visits;
    int prizes;
    bool running;
  } journeys[] = {
      {{saturday.addDays(1), monday}, 1, false},
      {{saturday.addDays(-1)}, 0, true},
      {{saturday.addDays(-1), saturday.addSeconds(3600)}, 0, true},
      {{saturday.addDays(-1), saturday.addDays(-2), saturday.addDays(1)}, 0, true},
      {{saturday.addDays(35)}, 1, true},
      {{monday, saturday, monday.addSeconds(3600)}, 1, false},
  };
  for (const auto& [visits, prizes, running] : journeys) {
    SCOPED_TRACE(trace(visits));
    auto game = Game::atLevel(74, {.clock = saturday});
    ASSERT_TRUE(user().isInChampionshipSpellOut);
    int collected = 0;
    for (const DateTime& visit : visits) {
      startAgainOn(game, visit);
      if (!game.shows("raceResult")) continue;
      game.tap("raceResult/continue");
      game.tap("raceRewards/collect");
      game.waitUntilGone("raceRewards");
      ++collected;
    }
    EXPECT_EQ(collected, prizes);
    EXPECT_EQ(user().isInChampionshipSpellOut, running);
  }
}

/// A phone that booted before its network time started the game a year ahead, once.
TEST(ClockChanges, AStartWithTheClockAYearAheadLetsTheRaceTheMonthAndTheLoginDaysGoOn) {
  const DateTime saturday = day::race;
  const DateTime yearAhead = saturday.addDays(52 * 7);
  auto game =
      Game::atLevel(74, {.edit = [](GameUser& player) { player.newerThan146 = true; }, .clock = yearAhead});
  ASSERT_TRUE(user().isInChampionshipSpellOut);
  ASSERT_EQ(user().loginDaysAccum, 1);
  user().accumPerMonth = 500;
  GameUser::Save();

  const auto collectPrize = [&game] {
    if (!game.shows("raceResult")) return false;
    game.tap("raceResult/continue");
    game.tap("raceRewards/collect");
    game.waitUntilGone("raceRewards");
    return true;
  };
  startAgainOn(game, saturday);
  EXPECT_FALSE(collectPrize()) << "the race of the clock's mistake has not ended";
  EXPECT_TRUE(user().isInChampionshipSpellOut) << "and this weekend's begins";
  EXPECT_EQ(user().spellEndTime, "2025-03-17 12:00:00");
  EXPECT_EQ(user().accumPerMonth, 0) << "the month turns";
  EXPECT_EQ(user().loginDaysAccum, 2);

  startAgainOn(game, saturday.addDays(1));
  EXPECT_FALSE(collectPrize());
  EXPECT_EQ(user().loginDaysAccum, 3);
  startAgainOn(game, saturday.addDays(2));
  EXPECT_TRUE(collectPrize());
  EXPECT_FALSE(user().isInChampionshipSpellOut);
  startAgainOn(game, saturday.addDays(1));
  EXPECT_FALSE(user().isInChampionshipSpellOut) << "this weekend was raced";
  startAgainOn(game, saturday.addDays(7));
  EXPECT_TRUE(user().isInChampionshipSpellOut);
  EXPECT_EQ(user().loginDaysAccum, 5);

  // When the year has passed, the race and the month begun on the clock far ahead go on where they were.
  startAgainOn(game, yearAhead.addDays(1));
  EXPECT_TRUE(collectPrize()) << "the race of next weekend ended";
  EXPECT_TRUE(user().isInChampionshipSpellOut);
  EXPECT_EQ(user().spellEndTime, "2026-03-16 12:00:00");
  EXPECT_EQ(user().accumPerMonth, 500);
  startAgainOn(game, yearAhead.addDays(2));
  EXPECT_TRUE(collectPrize());
  EXPECT_FALSE(user().isInChampionshipSpellOut);
}

/// The phone's clock is far ahead for one start, or for a few in which the race of this weekend and one far
/// ahead are settled; neither is raced a second time, and the one begun far ahead ends once its end has come.
TEST(ClockChanges, AWeekendRacedIsNotRacedAgainAfterStartsWithTheClockFarAhead) {
  const DateTime saturday = day::race;
  const DateTime farAhead = saturday.addDays(52 * 7);
  const std::vector<std::vector<DateTime>> journeys{
      {saturday.addDays(2), farAhead, saturday.addDays(1), farAhead.addDays(1), farAhead.addDays(2)},
      {farAhead, farAhead.addDays(2), saturday.addDays(1), saturday.addDays(2), farAhead.addDays(1)}};
  for (const std::vector<DateTime>& visits : journeys) {
    SCOPED_TRACE(trace(visits));
    auto game = Game::atLevel(74, {.clock = saturday});
    int prizes = 0;
    for (const DateTime visit : visits) {
      startAgainOn(game, visit);
      if (!game.shows("raceResult")) continue;
      game.tap("raceResult/continue");
      game.tap("raceRewards/collect");
      game.waitUntilGone("raceRewards");
      ++prizes;
    }
    EXPECT_EQ(prizes, 2) << "this weekend's race, and the one begun on the clock far ahead";
    EXPECT_FALSE(user().isInChampionshipSpellOut);
  }
}

TEST(ClockChanges, ARunBegunWithTheClockAYearAheadEndsAndTodaysBegins) {
  const DateTime tuesday = day::butterflies;
  auto game = Game::atLevel(81, {.clock = tuesday.addDays(52 * 7)});
  ASSERT_TRUE(user().checkButterflyEvent());
  user().addActivityPupa(23);
  startAgainOn(game, tuesday.addDays(2));
  EXPECT_EQ(user().ActivityCollectButterfly, 0) << "no run is on, on a Thursday";
  EXPECT_EQ(user().InActivityCollectPupa, 0);
  startAgainOn(game, tuesday.addDays(7));
  EXPECT_TRUE(user().checkButterflyEvent());
  user().addActivityPupa(5);
  startAgainOn(game, tuesday.addDays(8));
  EXPECT_EQ(user().InActivityCollectPupa, 5) << "the run of this week goes on";
}

TEST(ClockChanges, ARunThatEndedDoesNotBeginAgainOnAClockPutBackIntoItsDays) {
  const DateTime tuesday = day::butterflies;
  EventGame game;
  user().addActivityPupa(23);
  for (const DateTime visit : {tuesday.addDays(2), tuesday.addSeconds(3600), tuesday.addDays(-6)}) {
    SCOPED_TRACE(visit.format());
    startAgainOn(game, visit);
    EXPECT_FALSE(user().checkButterflyEvent());
    EXPECT_FALSE(game.shows("home/butterflyButton"));
    EXPECT_EQ(user().ActivityCollectButterfly, 0);
  }
  startAgainOn(game, tuesday.addDays(7));
  EXPECT_TRUE(game.shows("home/butterflyButton")) << "next week's run";
  // A start with the clock far ahead begins a run there; the weeks before remember theirs.
  startAgainOn(game, tuesday.addDays(9));
  startAgainOn(game, tuesday.addDays(52 * 7));
  EXPECT_TRUE(user().checkButterflyEvent());
  startAgainOn(game, tuesday.addDays(8));
  EXPECT_FALSE(user().checkButterflyEvent());
}

/// A start with the clock far ahead passes the end of this week's run; once the clock is right again on a day
/// of that run, the run is on again, and a clock put back into its days after it ended is not.
TEST(ClockChanges, ARunEndedByAClockFarAheadIsOnAgainOnItsDays) {
  const DateTime tuesday = day::butterflies;
  for (const DateTime farAhead : {tuesday.addDays(52 * 7), tuesday.addDays(52 * 7 + 3)}) {
    SCOPED_TRACE(farAhead.format());
    EventGame game;
    user().addActivityPupa(23);
    startAgainOn(game, farAhead);
    startAgainOn(game, tuesday.addDays(1));
    EXPECT_TRUE(user().checkButterflyEvent()) << "the run of this week, on its Wednesday";
    EXPECT_TRUE(game.shows("home/butterflyButton"));
    EXPECT_EQ(user().pupaCount, 23);
    startAgainOn(game, tuesday.addDays(2));
    startAgainOn(game, tuesday.addDays(1));
    EXPECT_FALSE(user().checkButterflyEvent()) << "it ended on its Thursday";
  }
}

TEST(ClockChanges, TheButterflyRunKeepsItsPupasUntilItsEndHasPassed) {
  const DateTime tuesday = day::butterflies;
  const struct {
    std::vector<DateTime> visits;
    bool kept;
  } journeys[] = {
      {{tuesday.addDays(1)}, true},
      {{tuesday.addDays(2)}, false},
      {{tuesday.addDays(-1)}, true},
      {{tuesday.addDays(-1), tuesday}, true},
      {{tuesday.addDays(-6), tuesday.addSeconds(3600)}, true},
      // A clock a week ahead passed this run's end, as a week away would: the run of next week goes on when
      // the clock is put back, and the pupas collected stay the player's.
      {{tuesday.addDays(7), tuesday.addDays(1)}, false},
      // The days of the month of this run come round again in November, and that is another run.
      {{{2025, 11, 11, 12}}, false},
  };
  for (const auto& [visits, kept] : journeys) {
    SCOPED_TRACE(trace(visits));
    EventGame game;
    user().addActivityPupa(23);
    for (const DateTime& visit : visits) startAgainOn(game, visit);
    EXPECT_EQ(user().ActivityCollectButterfly, kept ? 1 : 0);
    EXPECT_EQ(user().InActivityCollectPupa, kept ? 3 : 0);
    EXPECT_EQ(user().pupaCount, 23);
  }
}

TEST(ClockChanges, AMonthBeginsGoingForwardAndALoginDayCountsOnce) {
  const DateTime march{2026, 3, 10, 12};
  const struct {
    std::vector<DateTime> visits;
    int accumPerMonth;
    int loginDays;
  } journeys[] = {
      {{march.addDays(1)}, 500, 2},
      // A clock put back by a month begins none; a day that never counted counts once.
      {{{2026, 2, 10, 12}}, 500, 2},
      {{{2026, 2, 10, 12}, march}, 500, 2},
      {{{2026, 2, 27, 12}, march.addDays(1)}, 500, 3},
      {{{2026, 4, 10, 12}}, 0, 2},
      {{{2026, 2, 10, 12}, {2026, 4, 1, 12}}, 0, 3},
      // A clock put back by months proves the start in March the mistake: January begins, and March goes on
      // with its tallies once the clock is in it again.
      {{{2026, 1, 10, 12}, march, march.addDays(1)}, 500, 3},
      {{{2026, 1, 10, 12}, {2026, 4, 1, 12}}, 0, 3},
  };
  for (const auto& [visits, accumPerMonth, loginDays] : journeys) {
    SCOPED_TRACE(trace(visits));
    auto game =
        Game::atLevel(12, {.edit = [](GameUser& player) { player.newerThan146 = true; }, .clock = march});
    ASSERT_EQ(user().loginDaysAccum, 1);
    user().addBrilliance(500);  // As a month gathers its brilliance.
    GameUser::Save();
    for (const DateTime& visit : visits) startAgainOn(game, visit);
    EXPECT_EQ(user().accumPerMonth, accumPerMonth);
    EXPECT_EQ(user().loginDaysAccum, loginDays);
  }
}

}  // namespace
