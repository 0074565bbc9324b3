/*
 * Tests the weekend race, from its calendar arithmetic to the screens that show standings and
 * prizes. Apart from the calendar test, each test starts a Game at a chosen level, and several
 * move time on with wait or restart. They then compare the shown nodes with the state shared
 * through user() and SpellOutRobotManager::Instance(). Tests that edit the user in a running game
 * call GameUser::Save() before restarting, so that the restarted game reads the edit.
 */
#include "foundation/GameUser.h"
#include "online/race/RaceCalendar.h"
#include "online/race/SpellOutRobotManager.h"
#include "online/race/UIPVP_Rank.h"
#include "online/race/UIPVP_RankItem.h"
#include "shell/UIControl.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

using engine::DateTime;

namespace {

constexpr double hour = 3600;

// Counts from the midnight that begins Saturday and may run past 24: hour 34 is ten on Sunday
// morning, and hour 48 is the midnight that begins Monday.
DateTime saturdayAt(int hours) { return day::race.date().addSeconds(hours * 3600LL); }

// A single sum is enough to tell whether the opponents gained anything between two moments.
int opponentsScore() {
  int total = 0;
  for (const SpellOutRobot& robot : SpellOutRobotManager::Instance().RobotsList)
    total += robot.robotData.playerScore;
  return total;
}

TEST(RaceCalendar, OpponentsSleepFromMidnightToSeven) {
  // The accounted figure is in seconds from Saturday's midnight. From 0 to hour 30 only the 17
  // hours between seven and midnight on Saturday count, 61200 seconds; from 80000 to hour 31 only
  // the 6400 seconds before midnight at 86400 do.
  const struct {
    double accounted;
    int nowHour;
    double credit;
  } cases[] = {{0, 7, 0},          {0, 10, 10800},    {3600, 5, 14400},  {0, 30, 61200},
               {0, 34, 72000},     {80000, 30, 6400}, {80000, 31, 6400}, {90000, 31, 0},
               {90000, 34, 10800}, {120000, 34, 2400}};
  for (const auto& each : cases)
    EXPECT_EQ(race::wakingSecondsSince(each.accounted, saturdayAt(each.nowHour)), each.credit)
        << each.accounted << " to hour " << each.nowHour;

  // The race lasts until hour 48, or 172800 seconds, so a whole weekend holds twice 17 waking
  // hours, 122400 seconds. From 50000 there remain 36400 on Saturday and 61200 on Sunday, together
  // 97600.
  const std::pair<double, double> left[] = {
      {0, 122400}, {20000, 122400}, {50000, 97600}, {100000, 61200}, {170000, 2800}};
  for (const auto& [accounted, credit] : left)
    EXPECT_EQ(race::wakingSecondsLeft(accounted), credit) << accounted;

  EXPECT_EQ(race::countdown(saturdayAt(10)), "38:00:00");
  EXPECT_EQ(race::shortCountdown(saturdayAt(10)), "38h00m");
  EXPECT_EQ(race::countdown(saturdayAt(48).addSeconds(-30)), "00:00:30");
}

TEST(Race, OpponentsPlayTheHoursOfAClockThatWasPutBackOnlyOnce) {
  const auto opponentsAfter = [](const std::vector<int>& hours) {
    auto game = Game::atLevel(74, {.clock = saturdayAt(hours.front())});
    // This hour hides the constant of 3600 and is an hour of the weekend. The first restart moves
    // the clock by nothing, and going from 34 to 12 passes a negative step of 22 hours.
    for (const int hour : hours)
      game.restart(static_cast<double>(saturdayAt(hour).secondsSince(world().clock.now())));
    return opponentsScore();
  };
  const int straight = opponentsAfter({10, 34});
  // The clock passes hours 12 to 34 twice here, so crediting them again would add 15 waking hours
  // of play. The margin of 5 applies to the sum over the opponents, not to each one.
  EXPECT_LE(opponentsAfter({10, 34, 12, 34}), straight + 5);
  EXPECT_LE(opponentsAfter({10, 34, 12, 22, 30, 34}), straight + 5);
}

TEST(Race, StartsOnlyOnAWeekendFromSixtyLevels) {
  // Level and day must both fit: 60 is still too low on a race day, and 61 is enough only on one.
  for (const auto& [level, clock, starts] :
       {std::tuple{60, day::race, false}, {61, day::race, true}, {61, day::quiet, false}}) {
    const auto game = Game::atLevel(level, {.clock = clock});
    EXPECT_EQ(user().isInChampionshipSpellOut, starts);
    EXPECT_EQ(game.shows("home/race"), starts);
  }
}

TEST(Race, RunsOverTheWeekendAndPaysOnMonday) {
  auto game = Game::atLevel(74, {.clock = day::race});
  Player player{game};
  EXPECT_EQ(user().spellEndTime, "2025-03-17 12:00:00");
  const int brilliance = user().Brilliance;
  game.tap("racePoster/go");
  player.playLevels();
  EXPECT_EQ(SpellOutRobotManager::Instance().MyData->playerScore, user().Brilliance - brilliance);

  const int beforeAway = opponentsScore();
  game.restart(24 * hour);
  const int afterAway = opponentsScore();
  EXPECT_GT(afterAway, beforeAway);
  // This restart asks for no time away, so an equal sum shows that the scores were kept and the
  // day away was not credited again.
  game.restart();
  EXPECT_EQ(opponentsScore(), afterAway);
  game.wait(600);
  EXPECT_GT(opponentsScore(), afterAway);

  // A score this high is meant to secure first place, on which the prize checked below depends.
  // The next day away carries the clock to Monday, past the end of the race.
  user().spellScore = 99'999;
  GameUser::Save();
  const GameUser& record = user();
  // The tuple holds copies, so these figures stay as they were before the prize although record
  // refers to the live user.
  const auto [coins, rockets, bees] = std::tuple{record.GameMoney, record.promoteRocket, record.promotebEE};
  game.restart(24 * hour);
  game.tap("raceResult/continue");
  game.restart();  // A prize that was not collected is offered again.
  game.tap("raceResult/continue");
  game.tap("raceRewards/collect");
  game.waitUntilGone("raceRewards");
  // The checks come after one more restart, so they prove that the collected prize was saved,
  // added once and not offered again.
  game.restart();
  EXPECT_EQ(user().GameMoney, coins + 500);
  EXPECT_EQ(user().promoteRocket, rockets + 2);
  EXPECT_EQ(user().promotebEE, bees + 10);
  EXPECT_FALSE(game.shows("raceResult") || game.shows("home/race"));
}

TEST(Race, TheStandingsFollowTheScoresAndTellWhatABoxHolds) {
  auto game = Game::atLevel(74, {.clock = day::race});
  Player{game}.tap("home/race");
  game.tap("raceStandings/row4/gift");
  EXPECT_TRUE(game.shows("prizes/box3"));

  SpellOutRobotManager::Instance().playerScored(99'999);
  game.wait(3.5f);
  // The search gives an iterator to a pointer, hence the two stars. The player's item is found by
  // its id, 19, which does not depend on the row it has climbed to.
  const UIPVP_RankItem& own = **std::ranges::find(ui().uIPVP_Rank->rankItems, 19, &UIPVP_RankItem::id);
  EXPECT_EQ(own.scoreText->text, "99,999");
  EXPECT_EQ(own.node().anchoredPosition.y, -100);
  EXPECT_FALSE(game.shows("prizes") || game.shows("row4/gift"));
  EXPECT_EQ(game.textOf("row4/coins"), "100");
}

TEST(Race, AnOpponentWhoOvertakesThePlayerIsAnnouncedInTheLevel) {
  auto game = Game::atLevel(74, {.clock = day::race.date()});
  game.tap("racePoster/go");
  // At midnight the opponents are asleep, so a single point is enough for first place, which
  // spellIndex counts as 0.
  SpellOutRobotManager::Instance().playerScored(1);
  ASSERT_EQ(user().spellIndex, 0);
  game.waitUntil([&] { return game.shows("sideBubble"); }, "the bubble", 600 * 60);
  EXPECT_EQ(game.textOf("sideBubble/place"), "2");
  game.waitUntilGone("sideBubble");
}

TEST(Race, ThePlayersFirstPlaceAndOwnClimbAreEachAnnouncedOnce) {
  auto game = Game::atLevel(74, {.clock = day::race});
  std::vector<std::pair<std::string, int>> announced;
  bool showing = false;
  game.afterFrame = [&] {
    const Node* place = game.find("sideBubble/place");
    // Only the frame in which the bubble appears is recorded, so one that stays for many frames
    // counts once. The index is stored with the text because it may change before the check.
    if (place && !showing) announced.emplace_back(place->get<Text>()->text, user().spellIndex);
    showing = place != nullptr;
  };
  game.tap("racePoster/go");
  constexpr int tenMinutes = 600 * 60;
  game.waitUntil([&] { return !announced.empty(); }, "the first place", tenMinutes);
  EXPECT_EQ(announced[0].first, std::to_string(announced[0].second + 1));

  SpellOutRobotManager::Instance().playerScored(99'999);
  game.waitUntil([&] { return announced.size() > 1; }, "the climb", tenMinutes);
  EXPECT_EQ(announced[1].first, "1");
  // A further wait gives a repeated announcement time to appear and raise the count above two.
  game.wait(300);
  EXPECT_EQ(announced.size(), 2U);
}

TEST(Race, SurvivesAMangledRecordAndALowRestoredLevel) {
  const std::function<void(GameUser&)> mishaps[] = {
      [](GameUser& player) { player.robotInfo = "[{\"robotData\":"; },
      [](GameUser& player) { player.robotInfo = "[{}]"; },
      [](GameUser& player) { player.spellEndTime = "soon"; },
      [](GameUser& player) { player.spellLevelLimit = 500; }};
  auto game = Game::atLevel(74, {.clock = day::race});
  user().spellScore = 40;
  // The score of 40 is set once and not renewed between rounds, so it has to survive each mishap,
  // save and restart in turn.
  for (const auto& mishap : mishaps) {
    mishap(user());
    GameUser::Save();
    game.restart();
    const SpellOutRobotManager& race = SpellOutRobotManager::Instance();
    ASSERT_EQ(race.AllSpellPlayersInfo.size(), 20U);
    EXPECT_EQ(race.MyData->playerScore, 40);
    EXPECT_EQ(user().spellEndTime, "2025-03-17 12:00:00");
  }
}

/// A record of the release before the periods knows only its last race: one that ended is not raced again on
/// its weekend, as on a clock put back to it, and one under way goes on with what it gathered.
TEST(Race, TheLastRaceOfARecordOfTheEarlierReleaseIsWhatItRaced) {
  for (const bool underWay : {false, true}) {
    SCOPED_TRACE(underWay ? "under way" : "ended");
    const auto earlierRelease = [underWay](GameUser& player) {
      player.isInChampionshipSpellOut = underWay;
      // The end time is that of the weekend on the clock. With no race under way, it marks this
      // weekend as already raced, and level 74 alone does not start another.
      player.spellEndTime = "2025-03-17 12:00:00";
      player.spellScore = underWay ? 300 : 0;
    };
    auto game = Game::atLevel(74, {.edit = earlierRelease, .clock = day::race.addDays(1)});
    EXPECT_EQ(user().isInChampionshipSpellOut, underWay);
    EXPECT_EQ(game.shows("home/race"), underWay);
    if (underWay) {
      EXPECT_EQ(SpellOutRobotManager::Instance().MyData->playerScore, 300);
    }
    // Six days after Sunday is the next Saturday, so one restart both settles the old race and
    // starts the new one.
    game.restart(6 * engine::DateTime::secondsPerDay);
    EXPECT_EQ(user().coinGiftNum > 0, underWay) << "a prize for the race under way alone";
    EXPECT_TRUE(user().isInChampionshipSpellOut) << "the next weekend is raced";
  }
}

TEST(Race, ANegativePlaceIsNoPlace) {
  // The edit asks for the result poster but sets no place, so the dash comes from the place the
  // record already holds.
  auto game = Game::atLevel(74, {.edit = [](GameUser& player) {
                              player.shouldShowSpellEndPoster = true;
                              player.coinGiftNum = 50;
                            }});
  EXPECT_EQ(game.textOf("raceResult/place"), "-");
  game.tap("raceResult/continue");
  EXPECT_EQ(game.textOf("raceRewards/coins"), "x50");
}

}  // namespace
