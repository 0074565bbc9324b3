#include "foundation/GameUser.h"
#include "online/FirebaseManager.h"
#include "online/race/RaceCalendar.h"
#include "online/race/SpellOutRobotManager.h"

using engine::DateTime;

namespace {

void beginRace(GameUser& player, const DateTime& now) {
  player.isInChampionshipSpellOut = true;
  player.robotInfo.clear();
  // Stored records have a twelve-hour clock without a marker, so this midnight reads back as noon.
  player.spellEndTime = race::endAfter(now).format("%Y-%m-%d %I:%M:%S");
}

/// Settles a race whose weekend is over, and gives one whose end cannot be read a new field and a new end.
void reviewRunningRace(GameUser& player, const DateTime& now) {
  const auto end = DateTime::parse(player.spellEndTime);
  if (!race::isWeekend(now) || (end && now > *end)) {
    player.isInChampionshipSpellOut = false;
    SpellOutRobotManager::Instance().CLearLastActivity();
  } else if (!end) {
    engine::log::warn("The end of the stored race cannot be read; the race starts afresh");
    beginRace(player, now);
  }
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
  if (!isInChampionshipSpellOut && qualified && open) {
    spellScore = 0;
    beginRace(*this, now);
  }
  if (isInChampionshipSpellOut) SpellOutRobotManager::Instance().InitRobot();
  Save();
}
