#include "engine/device/Json.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "online/FirebaseManager.h"
#include "online/race/RaceCalendar.h"
#include "online/race/SpellOutRobotManager.h"

using engine::DateTime;
using RecordDates::Period;
using RecordDates::PeriodId;

namespace {

/// Stored records have a twelve-hour clock without a marker: the midnight at which a race ends is written as
/// 12, and read back as the midnight that it is.
constexpr const char* endPattern = "%Y-%m-%d %I:%M:%S";

std::optional<DateTime> readEnd(const std::string& text) { return DateTime::parse(text, endPattern); }

/// The weekend of a race, by its end.
std::optional<PeriodId> weekendOf(const std::string& endText) {
  const auto end = readEnd(endText);
  if (!end) return std::nullopt;
  return RecordDates::periodOf(Period::race, end->addSeconds(-1));
}

/// What a race has gathered: the opponents and the player's score and place.
struct Standing {
  std::string robotInfo;
  int spellScore = 0;
  int spellIndex = -1;
  std::string spellEndTime;
  JSON_FIELDS(robotInfo, spellScore, spellIndex, spellEndTime)

  static Standing of(const GameUser& player) {
    return {player.robotInfo, player.spellScore, player.spellIndex, player.spellEndTime};
  }
  void applyTo(GameUser& player) const {
    player.robotInfo = robotInfo;
    player.spellScore = RecordDates::givenBack(spellScore, maxScore);
    player.spellIndex = RecordDates::givenBack(spellIndex, maxPlace, -1);
    player.spellEndTime = spellEndTime;
  }

  /// What a race could have brought: far more than two days of levels won.
  static constexpr int maxScore = 100'000'000;
  static constexpr int maxPlace = 19;
};

void beginRace(GameUser& player, const DateTime& now) {
  player.isInChampionshipSpellOut = true;
  player.robotInfo.clear();
  player.spellEndTime = race::endAfter(now).format(endPattern);
}

/// Settles the race that the record holds and pays its prize.
void payRace(GameUser& player) {
  player.spellSettledEnd = player.spellEndTime;
  player.isInChampionshipSpellOut = false;
  SpellOutRobotManager::Instance().CLearLastActivity();
}

/// Settles a race set aside, with its standing, leaving the race that the record holds as it is.
void payRaceSetAside(GameUser& player, const std::string& state) {
  const Standing held = engine::json::read<Standing>(state).value_or(Standing{});
  const Standing running = Standing::of(player);
  const bool racing = player.isInChampionshipSpellOut;
  held.applyTo(player);
  payRace(player);
  running.applyTo(player);
  player.isInChampionshipSpellOut = racing;
}

std::string setRaceAside(GameUser& player) {
  std::string state = engine::json::write(Standing::of(player));
  player.isInChampionshipSpellOut = false;
  player.robotInfo.clear();
  player.spellScore = 0;
  player.spellIndex = -1;
  return state;
}

/// What a release before the periods knew of the weekends raced: the ends it settled.
void readSettledWeekends(const GameUser& player) {
  if (RecordDates::isKnown(Period::race)) return;
  if (const auto settled = weekendOf(player.spellSettledEnd)) RecordDates::settle(Period::race, *settled);
  if (const auto last = weekendOf(player.spellEndTime); last && !player.isInChampionshipSpellOut)
    RecordDates::settle(Period::race, *last);
}

RecordDates::Keeper raceKeeper(GameUser& player, bool mayRace) {
  return {
      .open = player.isInChampionshipSpellOut ? weekendOf(player.spellEndTime) : std::nullopt,
      .setAside = [&player] { return setRaceAside(player); },
      .payEnd = [&player] { payRace(player); },
      .endSpends = true,
      .payHeld = [&player](const std::string& state) { payRaceSetAside(player, state); },
      .mayResume = [](const DateTime& now) { return race::isWeekend(now); },
      .resume =
          [&player](PeriodId, const std::string& state) {
            engine::json::read<Standing>(state).value_or(Standing{}).applyTo(player);
            player.isInChampionshipSpellOut = true;
          },
      .mayOpen = [mayRace](const DateTime& now) { return mayRace && race::isWeekend(now); },
      .begin =
          [&player](PeriodId) {
            player.spellScore = 0;
            beginRace(player, world().clock.now());
          },
  };
}

/// A race whose end cannot be read is taken as the race of the latest weekend: on a weekday the last, which
/// the review pays if it was not settled; at the weekend now's, which starts afresh if it may begin, and
/// otherwise races nothing.
void reviewUnreadableRace(GameUser& player, const DateTime& now) {
  if (!player.isInChampionshipSpellOut || readEnd(player.spellEndTime)) return;
  engine::log::warn(
      "The end of the stored race cannot be read; it is taken as the race of the latest weekend");
  const PeriodId thisWeek = RecordDates::periodOf(Period::race, now);
  if (!race::isWeekend(now)) {
    player.spellEndTime = RecordDates::beginOf(Period::race, thisWeek).format(endPattern);
    return;
  }
  if (RecordDates::mayBegin(Period::race, now)) return beginRace(player, now);
  player.isInChampionshipSpellOut = false;
  setRaceAside(player);
}

}  // namespace

void GameUser::CheckSpellOutEvent() {
  // Every prize has coins. One that an earlier run announced but did not hand out is announced again.
  if (coinGiftNum > 0) shouldShowSpellEndPoster = true;

  const bool qualified = levelProcress >= spellLevelLimit;
  if (!qualified && !isInChampionshipSpellOut) return;

  const DateTime now = world().clock.now();
  reviewUnreadableRace(*this, now);
  readSettledWeekends(*this);
  const bool mayRace = qualified && FirebaseManager::Instance().open_spell_out_android;
  RecordDates::review(Period::race, now, raceKeeper(*this, mayRace));
  if (isInChampionshipSpellOut) SpellOutRobotManager::Instance().InitRobot();
  Save();
}
