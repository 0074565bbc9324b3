#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <set>

#include "butterfly/Butterfly.h"
#include "engine/device/Random.h"
#include "foundation/Storage.h"
#include "foundation/player/RecordDates.h"

#include "shell/UIControl.h"
#include "tests/butterfly/EventGame.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

using engine::DateTime;
using RecordDates::PeriodId;

namespace {

/// The player sets the phone's clock to `moment` and starts the game again.
void startAgainOn(Game& game, const DateTime& moment) {
  game.restart(static_cast<double>(moment.secondsSince(world().clock.now())));
}

/// Writes the periods beside the record, as an edit would; `withCheck` as one made with the game's own key.
void plantDates(const std::string& text, bool withCheck) {
  world().store.setString(RecordDates::storeKey, text);
  world().store.setString(RecordDates::checkKey, withCheck ? Storage::checkValueOf(text) : "");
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
  EXPECT_EQ(user().ActivityCollectButterfly, 2);
  EXPECT_EQ(user().InActivityCollectPupa, 5);
  if (game.shows("butterflyPoster")) game.closePoster();
  game.openTree();
  EXPECT_TRUE(game.shows("hatching/hatch")) << "two butterflies wait to hatch";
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
  EXPECT_THAT(game.sent("start_game_7_day", "attribution"), testing::SizeIs(1)) << "on the seventh";
  startAgainOn(game, {2026, 3, 30, 12});
  startAgainOn(game, {2026, 3, 15, 18});
  EXPECT_EQ(user().loginDaysAccum, 7) << "each day counts once";
}

TEST(CalendarPeriods, AStartFarAheadLeavesTheDayItsCounts) {
  auto game = Game::atLevel(20, {.clock = day::quiet});
  user().nowDayLevel = 4;
  user().SpellWrongWord = 3;
  user().EvDCollectExtraWord = 2;
  GameUser::Save();
  startAgainOn(game, {2026, 3, 20, 12});
  EXPECT_EQ(user().nowDayLevel, 0) << "a day never counted begins";
  user().nowDayLevel = 9;
  GameUser::Save();
  startAgainOn(game, day::quiet.addSeconds(3600));
  EXPECT_EQ(user().nowDayLevel, 4);
  EXPECT_EQ(user().SpellWrongWord, 3);
  EXPECT_EQ(user().EvDCollectExtraWord, 2);
  startAgainOn(game, day::quiet.addDays(1));
  EXPECT_EQ(user().nowDayLevel, 0) << "the next day begins";
  startAgainOn(game, {2026, 3, 20, 13});
  EXPECT_EQ(user().nowDayLevel, 9) << "the day of the clock's mistake keeps its own";
}

/// Mistaken starts in a row, each proving the one before it the mistake: what the period gathered comes back
/// once the clock is in it again, however many came between.
TEST(CalendarPeriods, WhatAPeriodGatheredComesBackAfterMistakenStartsInARow) {
  const std::vector<std::vector<DateTime>> chains{
      {{2026, 3, 10, 12}, {2025, 3, 25, 12}},
      {{2026, 3, 11, 12}, {2025, 5, 11, 12}},
      {{2026, 3, 10, 12}, {2025, 6, 3, 12}, {2025, 5, 6, 12}},
      {{2024, 3, 12, 12}, {2026, 3, 10, 12}, {2025, 5, 13, 12}},
      {{2023, 1, 10, 12}, {2024, 1, 9, 12}},
  };
  for (const std::vector<DateTime>& chain : chains) {
    SCOPED_TRACE(chain.front().format() + " then " + chain.back().format());
    EventGame game({}, 80);
    const DateTime tuesday = world().clock.now();
    user().addActivityPupa(45);
    user().accumPerMonth += 11;
    user().nowDayLevel = 4;
    GameUser::Save();
    for (const DateTime& start : chain) startAgainOn(game, start);
    startAgainOn(game, tuesday.addSeconds(3600));
    if (game.shows("butterflyPoster")) game.closePoster();
    EXPECT_EQ(user().ActivityCollectButterfly, 2);
    EXPECT_EQ(user().InActivityCollectPupa, 5);
    EXPECT_TRUE(game.shows("home/butterflyButton"));
    EXPECT_EQ(user().lastLoginMonth, "2025:3");
    EXPECT_EQ(user().accumPerMonth, 11);
    EXPECT_EQ(user().nowDayLevel, 4) << "the wins of the 11th";
  }
}

/// The board tells the month's place; the month's end counts a place on the podium once.
TEST(CalendarPeriods, AMonthsPodiumCountsOnceHoweverManyFarStartsAreUndone) {
  for (const int farStarts : {0, 1, 4}) {
    SCOPED_TRACE(farStarts);
    auto game = Game::atLevel(81, {.clock = {2025, 3, 11, 12}});
    for (int far = 0; far < farStarts; ++far) {
      user().latestMonthRank = 1;
      GameUser::Save();
      startAgainOn(game, DateTime{2026, 3, 11, 12}.addDays(40 * far));
      startAgainOn(game, {2025, 3, 12 + far, 12});
    }
    user().latestMonthRank = 1;
    GameUser::Save();
    startAgainOn(game, {2025, 4, 2, 12});
    EXPECT_EQ(user().monthRankTopNum, 1);
    EXPECT_EQ(user().latestMonthRank, 200) << "April is not on the podium for March's place";
  }
}

/// A race whose end cannot be read is the race of the latest weekend, which pays only if it was not settled:
/// raced here, or settled by the last release, which kept the ends of the races that it settled.
TEST(CalendarPeriods, ARaceThatCannotBeReadIsNotPaidOnAWeekendSettledAlready) {
  for (const bool raced : {true, false}) {
    for (const DateTime back : {day::race.addDays(1), day::race.addDays(5)}) {
      SCOPED_TRACE(back.format() + (raced ? " raced" : " settled by the last release"));
      auto game = Game::atLevel(74, {.clock = raced ? day::race : day::quiet});
      int prizes = 0;
      if (raced) {
        startAgainOn(game, day::race.addDays(2));
        prizes += collectRacePrize(game);
        ASSERT_EQ(prizes, 1);
      } else {
        plantDates(R"({"marked": {"spellSettledEnds": ["2025-03-17"]}})", false);
      }
      startAgainOn(game, back);
      user().isInChampionshipSpellOut = true;
      user().spellEndTime = "2025-03-17 25:61:00";
      user().spellScore = 300;
      GameUser::Save();
      startAgainOn(game, back.addSeconds(3600));
      prizes += collectRacePrize(game);
      EXPECT_FALSE(user().isInChampionshipSpellOut) << "that weekend was raced";
      startAgainOn(game, day::race.addDays(6));
      prizes += collectRacePrize(game);
      EXPECT_EQ(prizes, raced ? 1 : 0);
    }
  }
}

/// A player may delete the periods beside the record, or edit them so that their check fails: the record then
/// tells how far its starts reached, and nothing before that pays again.
TEST(CalendarPeriods, PeriodsBesideTheRecordThatAreMissingOrFailTheirCheckPayNothingAgain) {
  const struct {
    const char* edit;
    std::function<void()> apply;
  } edits[]{
      {"deleted",
       [] {
         world().store.erase(RecordDates::storeKey);
         world().store.erase(RecordDates::checkKey);
       }},
      {"settled races taken out",
       [] {
         std::string text = world().store.getString(RecordDates::storeKey);
         const auto race = text.find(R"("race")");
         const auto settled = text.find(R"("settled")", race);
         text.replace(settled, 9, R"("unsettled")");
         world().store.setString(RecordDates::storeKey, text);
       }},
  };
  for (const auto& [edit, apply] : edits) {
    SCOPED_TRACE(edit);
    auto game = Game::atLevel(74, {.clock = day::race});
    int prizes = 0;
    int gifts = 0;
    const auto play = [&](const DateTime& start) {
      startAgainOn(game, start);
      prizes += collectRacePrize(game);
      if (!game.shows("home/dailyGift")) return;
      Player{game}.takeDailyGift();
      ++gifts;
    };
    for (int day = 0; day < 10; ++day) play(day::race.addDays(day));
    ASSERT_EQ(prizes, 2);
    ASSERT_EQ(gifts, 10);
    apply();
    game.restart();
    for (int day = 0; day < 10; ++day) play(day::race.addDays(day).addSeconds(3600));
    EXPECT_EQ(prizes, 2);
    EXPECT_EQ(gifts, 10);
    play(day::race.addDays(10));
    EXPECT_EQ(gifts, 11) << "the next day";
  }
}

/// A run ends every week, and a year of them must not push out the run of a clock's mistake.
TEST(CalendarPeriods, ARunSetAsideOutlastsAYearOfRunsThatEnded) {
  EventGame game({}, 80);
  const DateTime tuesday = world().clock.now();
  startAgainOn(game, {2026, 3, 10, 12});
  user().addActivityPupa(45);
  startAgainOn(game, tuesday.addSeconds(3600));
  for (int week = 1; week <= 51; ++week) {
    startAgainOn(game, tuesday.addDays(7 * week));
    user().addActivityPupa(1);
  }
  startAgainOn(game, {2026, 3, 10, 13});
  EXPECT_EQ(user().ActivityCollectButterfly, 2);
  EXPECT_EQ(user().InActivityCollectPupa, 5);
}

/// A clock can be set before 1970, and its days, weeks and months are periods like any others.
TEST(CalendarPeriods, ADayBefore1970PaysOnce) {
  auto game = Game::atLevel(81, {.clock = {1969, 12, 31, 12}});
  int gifts = 0;
  for (const DateTime moment :
       {DateTime{1969, 12, 31, 13}, DateTime{1969, 12, 31, 14}, DateTime{1970, 1, 1, 12},
        DateTime{1969, 12, 31, 15}, DateTime{1970, 1, 1, 13}}) {
    startAgainOn(game, moment);
    if (!UIControl::isNewDay()) continue;
    ++gifts;
    user().saveDailyDay();
  }
  EXPECT_EQ(gifts, 2) << "each day once";
  startAgainOn(game, {1969, 11, 30, 12});
  EXPECT_EQ(RecordDates::beginOf(RecordDates::Period::month,
                                 RecordDates::periodOf(RecordDates::Period::month, world().clock.now())),
            DateTime(1969, 11, 1));
  EXPECT_EQ(RecordDates::beginOf(RecordDates::Period::race,
                                 RecordDates::periodOf(RecordDates::Period::race, world().clock.now())),
            DateTime(1969, 11, 24))
      << "a Monday";
}

/// The last release kept the days that it had marked and the ends of races settled, beside the record.
TEST(CalendarPeriods, WhatTheLastReleaseSettledStaysSettled) {
  auto game = Game::atLevel(74, {.clock = day::quiet});
  world().store.setString(RecordDates::storeKey, R"({"dates": {"dailyGiftSaveDay": "2025-03-14"},
      "marked": {"dailyGiftSaveDay": ["2025-03-11", "2025-03-14"], "spellSettledEnds": ["2025-03-17"]}})");
  user().dailyGiftSaveDay = 14;
  GameUser::Save();
  startAgainOn(game, {2025, 3, 11, 12});
  EXPECT_FALSE(game.shows("home/dailyGift"));
  startAgainOn(game, {2025, 3, 15, 12});
  EXPECT_FALSE(user().isInChampionshipSpellOut) << "that weekend was raced";
  EXPECT_TRUE(game.shows("home/dailyGift"));
  startAgainOn(game, {2025, 3, 22, 12});
  EXPECT_TRUE(user().isInChampionshipSpellOut);
}

TEST(CalendarPeriods, StoredPeriodsBeyondWhatAGameWritesAreLetGo) {
  auto game = Game::atLevel(74, {.clock = day::race});
  const std::string huge(200'000, 'x');
  std::string held;
  for (int entry = 0; entry < 40; ++entry)
    held += fmt::format(R"({}{{"period": {}, "state": "{}"}})", entry ? "," : "", 2880 + entry,
                        entry % 2 ? huge : "{}");
  std::string settled;
  for (int run = 0; run < 5000; ++run) settled += fmt::format("{}[{}, {}]", run ? "," : "", 3 * run, 3 * run);
  world().store.setString(RecordDates::storeKey,
                          fmt::format(R"({{"periods": {{"race": {{"latest": 2000000000, "held": [{}],
                              "settled": [[-4, 9], [7, 2], {}]}}}}}})",
                                      held, settled));
  startAgainOn(game, day::race.addSeconds(3600));
  EXPECT_TRUE(user().isInChampionshipSpellOut);
  EXPECT_LT(world().store.getString(RecordDates::storeKey).size(), 8'000u);
}

/// Puts numbers that no game could have written into what the periods beside the record set aside, with
/// their check value, as an edit made with the game's own key would.
void editSetAside(const std::vector<std::pair<std::string, std::string>>& edits) {
  const std::string stored = world().store.getString(RecordDates::storeKey);
  std::string edited = stored;
  for (const auto& [was, is] : edits) {
    const std::string from = fmt::format(R"({}\":{})", was, "");
    const auto at = edited.find(from);
    ASSERT_NE(at, std::string::npos) << was;
    const auto end = edited.find_first_of(",}", at + from.size());
    edited.replace(at + from.size(), end - at - from.size(), is);
  }
  plantDates(edited, true);
}

/// Even an edit that passes the check of the dates beside the record gives back no more than the record
/// bounds, for every kind that sets something aside.
TEST(CalendarPeriods, WhatAPeriodSetAsideGivesBackIsBoundedByTheRecord) {
  {
    EventGame game({}, 80);
    startAgainOn(game, {2026, 3, 10, 12});
    user().addActivityPupa(45);
    user().accumPerMonth += 11;
    user().nowDayLevel = 9;
    GameUser::Save();
    startAgainOn(game, {2025, 3, 11, 13});
    editSetAside({{"ActivityCollectButterfly", "9999"},
                  {"InActivityCollectPupa", "-7"},
                  {"accumPerMonth", "2000000000"},
                  {"levelProcessPerMonth", "2000000000"},
                  {"nowDayLevel", "2000000000"},
                  {"sepcialCombo", "-5"}});
    startAgainOn(game, {2026, 3, 10, 13});
    EXPECT_EQ(user().ActivityCollectButterfly, 2) << "the pupas gathered make two";
    EXPECT_EQ(user().InActivityCollectPupa, 0);
    EXPECT_LE(user().accumPerMonth, user().Brilliance);
    EXPECT_LE(user().levelProcessPerMonth, user().levelProcress);
    EXPECT_LE(user().nowDayLevel, user().levelProcress) << "no day wins more levels than were ever won";
    EXPECT_EQ(user().sepcialCombo, 0);
  }
  {
    auto game = Game::atLevel(80, {.clock = {2026, 3, 14, 12}});
    ASSERT_TRUE(user().isInChampionshipSpellOut);
    user().spellScore = 123;
    GameUser::Save();
    startAgainOn(game, day::race);
    editSetAside({{"spellScore", "2147483647"}, {"spellIndex", "-40"}});
    startAgainOn(game, {2026, 3, 14, 13});
    ASSERT_TRUE(user().isInChampionshipSpellOut);
    EXPECT_LE(user().spellScore, 100'000'000);
    EXPECT_EQ(user().spellIndex >= -1 && user().spellIndex < 20, true) << user().spellIndex;
  }
}

/// What is set aside pays when its period ends: an edit of it pays nothing, and even one that passes the
/// check pays a weekend's prize once.
TEST(CalendarPeriods, RacesSetAsideByAnEditPayAtMostOnePrizeEachWeekend) {
  const std::string firstPlace = R"({\"robotInfo\": \"\", \"spellScore\": 100000000, \"spellIndex\": 0})";
  const RecordDates::PeriodId weekend = RecordDates::periodOf(RecordDates::Period::race, {2023, 6, 10});
  const struct {
    const char* edit;
    bool withCheck;
    int weekends;
    std::string settled;
    int coins;
  } cases[]{
      {"32 weekends without the check", false, 32, "", 0},
      {"32 weekends with it", true, 32, "", 32 * 500},
      {"one weekend 32 times", true, 1, "", 500},
      {"a weekend settled already", true, 1, fmt::format("[{0}, {0}]", weekend), 0},
  };
  for (const auto& [edit, withCheck, weekends, settled, coins] : cases) {
    SCOPED_TRACE(edit);
    auto game = Game::atLevel(70, {.clock = day::quiet});
    std::string held;
    for (int entry = 0; entry < 32; ++entry)
      held += fmt::format(R"({}{{"period": {}, "state": "{}"}})", entry ? "," : "",
                          weekend + entry % weekends, firstPlace);
    plantDates(fmt::format(R"({{"periods": {{"race": {{"held": [{}], "settled": [{}]}}}}}})", held, settled),
               withCheck);
    startAgainOn(game, day::quiet.addSeconds(3600));
    EXPECT_EQ(user().coinGiftNum, coins);
  }
}

/// The same moment of the period `spans` away of a kind's span.
DateTime spansAway(const DateTime& moment, RecordDates::Period period, int spans) {
  using RecordDates::beginOf;
  using RecordDates::periodOf;
  const PeriodId id = periodOf(period, moment);
  const std::int64_t into = moment.secondsSince(beginOf(period, id));
  const DateTime begin = beginOf(period, id + spans);
  // A month may be shorter than the one it is counted from.
  const std::int64_t most = beginOf(period, id + spans + 1).secondsSince(begin) - 1;
  return begin.addSeconds(std::min(into, most));
}

/// Where the phone's clock goes between two true starts, each a little later than the last: a start or a
/// chain of two to four on a clock far ahead or back, or one exactly one or two days, weeks or months away.
std::vector<DateTime> nextClocks(engine::Random& random, DateTime& truth, const std::vector<DateTime>& seen) {
  const auto hours = [&](int lo, int hi) { return std::int64_t{random.range(lo, hi)} * 3600; };
  const auto mistake = [&]() -> DateTime {
    switch (random.range(0, 4)) {
      case 0: return truth.addSeconds(hours(24 * 300, 24 * 800));
      case 1: return truth.addSeconds(-hours(24 * 30, 24 * 400));
      case 2: return truth.addSeconds(hours(24 * 15, 24 * 60));
      default: return random.pick(seen).addSeconds(hours(-6, 6));
    }
  };
  std::vector<DateTime> clocks;
  switch (random.range(0, 4)) {
    case 0:
      for (int chained = random.range(1, 5); chained > 0; --chained) clocks.push_back(mistake());
      break;
    case 1: {
      constexpr std::array spans{RecordDates::Period::dayCounters, RecordDates::Period::race,
                                 RecordDates::Period::month};
      const int away = random.pick(std::array{-2, -1, 1, 2});
      clocks.push_back(spansAway(truth, random.pick(spans), away));
      break;
    }
    default: break;
  }
  truth = truth.addSeconds(hours(1, 30));
  clocks.push_back(truth);
  return clocks;
}

/// What the journey has seen the game do, by period.
struct Ledger {
  std::set<int> weekendsRaced;
  int racesPaid = 0;
  std::map<int, int> pupasByRun;
  std::map<std::string, int> brillianceByMonth;
  std::set<int> loginDays;
  std::set<int> giftDays;
  std::map<int, int> winsByDay;
};

int dayOf(const DateTime& moment) { return static_cast<int>(moment.date().epochSeconds() / 86'400); }
/// Weeks from Monday to Monday, so that a run's Tuesday and Wednesday, or a weekend, fall in one.
int weekOf(const DateTime& moment) { return (dayOf(moment) + 3) / 7; }

void payRaces(Game& game, Ledger& ledger) {
  ledger.racesPaid += user().coinGiftNum / 50;
  collectRacePrize(game);
  if (user().isInChampionshipSpellOut) {
    const auto end = DateTime::parse(user().spellEndTime, "%Y-%m-%d %I:%M:%S");
    ASSERT_TRUE(end);
    ledger.weekendsRaced.insert(weekOf(end->addSeconds(-1)));
  }
}

/// The run that is on holds what was gathered in its own week, no more and no less; then a little more.
void gatherPupas(Game& game, Ledger& ledger) {
  if (!game.shows("home/butterflyButton")) return;
  int& gathered = ledger.pupasByRun[weekOf(user().activityEndTime.addSeconds(-1))];
  EXPECT_EQ(user().ActivityCollectButterfly * 20 + user().InActivityCollectPupa, gathered);
  user().addActivityPupa(7);
  gathered += 7;
}

void gatherBrilliance(Ledger& ledger) {
  if (user().lastLoginMonth.empty()) return;
  int& gathered = ledger.brillianceByMonth[user().lastLoginMonth];
  EXPECT_EQ(user().accumPerMonth, gathered) << "the tallies of " << user().lastLoginMonth;
  user().accumPerMonth += 11;
  gathered += 11;
  GameUser::Save();
}

/// The day's counts are those of the day that they belong to, never begun twice; then a little more.
void countWins(Ledger& ledger) {
  const auto day = RecordDates::dateOf("nowDay");
  if (!day || day->day != user().nowDay) return;
  int& counted = ledger.winsByDay[dayOf(*day)];
  EXPECT_EQ(user().nowDayLevel, counted) << "the wins of " << day->format();
  user().nowDayLevel += 3;
  counted += 3;
  GameUser::Save();
}

void countDays(Ledger& ledger, const DateTime& now, int loginDaysBefore) {
  if (user().loginDaysAccum != loginDaysBefore) {
    EXPECT_EQ(user().loginDaysAccum, loginDaysBefore + 1);
    EXPECT_TRUE(ledger.loginDays.insert(dayOf(now)).second) << "a login day counted twice";
  }
  if (!UIControl::isNewDay()) return;
  EXPECT_TRUE(ledger.giftDays.insert(dayOf(now)).second) << "a daily gift offered twice";
  user().saveDailyDay();
}

/// What a true start finds: the periods of its clock on, or those of the period after it where the clock was
/// put back by one, each with all that it gathered (which the checks above have compared).
void expectPeriodsOn(Game& game) {
  if (butterflies::isEventDay(world().clock.now())) {
    EXPECT_TRUE(game.shows("home/butterflyButton")) << "a run is on";
  }
  EXPECT_FALSE(user().lastLoginMonth.empty()) << "a month is on";
  const auto day = RecordDates::dateOf("nowDay");
  EXPECT_TRUE(day && day->day == user().nowDay) << "the day's counts belong to a day";
}

/// Every period of every kind that the journey's clocks were in began and paid once at most, by the model's
/// own count.
void expectEachPeriodPaidOnce(const std::vector<DateTime>& seen) {
  for (const RecordDates::PeriodKind& kind : RecordDates::periodKinds) {
    std::set<PeriodId> periods;
    for (const DateTime& moment : seen) periods.insert(RecordDates::periodOf(kind.period, moment));
    int paid = 0;
    for (const PeriodId id : periods) {
      const auto [begun, payments] = RecordDates::paymentsOf(kind.period, id);
      EXPECT_LE(begun, 1) << kind.name << " " << id;
      EXPECT_LE(payments, 1) << kind.name << " " << id;
      paid += payments;
    }
    if (kind.period == RecordDates::Period::dailyGift || kind.period == RecordDates::Period::loginDay) {
      EXPECT_GT(paid, 0) << kind.name;
    }
  }
}

TEST(CalendarPeriods, ManyStartsAtRandomClocksSettleEveryPeriodOnceAndLoseNothingGathered) {
  for (const std::uint64_t seed : {1, 2, 3, 21}) {
    SCOPED_TRACE(seed);
    engine::Random random{seed};
    auto game = Game::atLevel(
        81, {.edit = [](GameUser& player) { player.newerThan146 = true; }, .clock = day::quiet});
    Ledger ledger;
    DateTime truth = day::quiet;
    std::vector<DateTime> seen{day::quiet};
    for (int move = 0; move < 18; ++move) {
      for (const DateTime& clock : nextClocks(random, truth, seen)) {
        SCOPED_TRACE(clock.format() + " after " + world().clock.now().format());
        seen.push_back(clock);
        const int loginDays = user().loginDaysAccum;
        startAgainOn(game, clock);
        payRaces(game, ledger);
        gatherPupas(game, ledger);
        gatherBrilliance(ledger);
        countWins(ledger);
        countDays(ledger, clock, loginDays);
      }
      SCOPED_TRACE("the true clock " + truth.format());
      expectPeriodsOn(game);
    }
    // Once the clock has passed every weekend seen, each of them has paid once.
    DateTime thursdayAfter = std::ranges::max(seen).addDays(8);
    while (thursdayAfter.weekday() != 4) thursdayAfter = thursdayAfter.addDays(1);
    startAgainOn(game, thursdayAfter);
    payRaces(game, ledger);
    EXPECT_FALSE(user().isInChampionshipSpellOut);
    EXPECT_EQ(ledger.racesPaid, std::ssize(ledger.weekendsRaced));
    expectEachPeriodPaidOnce(seen);
  }
}

}  // namespace
