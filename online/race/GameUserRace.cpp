#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "online/FirebaseManager.h"
#include "online/race/RaceCalendar.h"
#include "online/race/SpellOutRobotManager.h"

using engine::DateTime;

namespace {

/// Stored records have a twelve-hour clock without a marker: the midnight at which a race ends is written as
/// 12, and read back as the midnight that it is.
constexpr const char* endPattern = "%Y-%m-%d %I:%M:%S";

std::optional<DateTime> readEnd(const std::string& text) { return DateTime::parse(text, endPattern); }

/// The ends of the races settled on a clock that had passed them, kept beside the record: a clock that stays
/// far ahead for a few starts settles more than one, and the last of them may be its mistake.
constexpr std::string_view settledEndsName = "spellSettledEnds";

void beginRace(GameUser& player, const DateTime& now) {
  player.isInChampionshipSpellOut = true;
  player.robotInfo.clear();
  player.spellEndTime = race::endAfter(now).format(endPattern);
}

/// Settles a race once its end has passed, and gives one whose end cannot be read a new field and a new end.
/// A clock that was put back into the week before keeps the race running; a race begun by a clock far ahead
/// is settled, once, and the weeks go on from now.
void reviewRunningRace(GameUser& player, const DateTime& now) {
  const auto end = readEnd(player.spellEndTime);
  const bool passed = end && now >= *end;
  const bool aheadByMistake = end && RecordDates::isEndClockMistake(*end, now, RecordDates::Span::week);
  if (end ? passed || aheadByMistake : !race::isWeekend(now)) {
    if (passed) {
      player.spellSettledEnd = player.spellEndTime;
      RecordDates::keepMarked(settledEndsName, *end);
    }
    player.isInChampionshipSpellOut = false;
    SpellOutRobotManager::Instance().CLearLastActivity();
  } else if (!end) {
    engine::log::warn("The end of the stored race cannot be read; the race starts afresh");
    beginRace(player, now);
  }
}

/// The stored end is kept after a race is settled, so that a clock that went on to Monday and back to the
/// weekend does not race, and pay for, that weekend again. The ends that a clock passed are kept apart, as a
/// race begun by a clock far ahead takes the place of the first.
bool racedThisWeekend(const GameUser& player, const DateTime& now) {
  std::vector<DateTime> ends = RecordDates::markedDays(settledEndsName);
  for (const std::string* text : {&player.spellEndTime, &player.spellSettledEnd})
    if (const auto end = readEnd(*text)) ends.push_back(*end);
  return std::ranges::any_of(ends, [&](const DateTime& end) {
    return end >= race::endAfter(now) && !RecordDates::isEndClockMistake(end, now, RecordDates::Span::week);
  });
}

}  // namespace

void GameUser::CheckSpellOutEvent() {
  // Every prize has coins. One that an earlier run announced but did not hand out is announced again.
  if (coinGiftNum > 0) shouldShowSpellEndPoster = true;

  const bool qualified = levelProcress >= spellLevelLimit;
  if (!qualified && !isInChampionshipSpellOut) return;

  const DateTime now = world().clock.now();
  if (isInChampionshipSpellOut) reviewRunningRace(*this, now);
  const bool open = race::isWeekend(now) && FirebaseManager::Instance().open_spell_out_android;
  if (!isInChampionshipSpellOut && qualified && open && !racedThisWeekend(*this, now)) {
    spellScore = 0;
    beginRace(*this, now);
  }
  if (isInChampionshipSpellOut) SpellOutRobotManager::Instance().InitRobot();
  Save();
}
