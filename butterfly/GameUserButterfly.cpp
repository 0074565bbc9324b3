#include "butterfly/Collection.h"
#include "butterfly/UIButterfly.h"
#include "butterfly/dialogs/UIActivityNewPupa.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "online/FirebaseManager.h"
#include "shell/UIControl.h"

namespace {

/// Every scene begins with these, so that its second hatch shows the player a merge.
constexpr std::array firstKinds{0, 0, 1};

int drawKind(int hatchedSoFar) {
  if (hatchedSoFar >= 0 && hatchedSoFar < std::ssize(firstKinds)) return firstKinds[hatchedSoFar];
  const int first = ui().returnPupaType(0) * butterflies::kindsPerPupaType;
  return world().random.range(first, first + butterflies::kindsPerPupaType);
}

/// Kept beside the record, which holds only the days of the month of a run.
constexpr std::string_view runEndName = "butterflyRunEnd";

/// The end of the run whose marks the record holds, if it is known.
std::optional<engine::DateTime> storedRunEnd(const GameUser& player) {
  const auto end = RecordDates::dateOf(runEndName);
  if (!end || !holds(player.NewActivitySaveDay, end->day)) return std::nullopt;
  return end;
}

constexpr const char* endedPattern = "%Y-%m-%d";

/// The day on which the last run was ended, kept beside the record.
constexpr std::string_view runEndedOnName = "butterflyRunEndedOn";

/// Clears the run. One whose end the clock has passed is remembered in the record, so that a clock put back
/// into its days does not begin it again; one begun by a clock far ahead leaves the run remembered before.
void endRun(GameUser& player, const engine::DateTime& end, const engine::DateTime& now) {
  if (now >= end) {
    player.butterflyRunEnded = end.format(endedPattern);
    RecordDates::keep(runEndedOnName, now);
  }
  player.clearActivityData();
}

/// Whether the run that ends at `end`, or a later one, has ended already. A run ended by a clock far ahead
/// has not: it is on again once the clock is right, as nothing was paid for its end.
bool hasEnded(const GameUser& player, const engine::DateTime& end, const engine::DateTime& now) {
  constexpr auto week = RecordDates::Span::week;
  const auto ended = engine::DateTime::parse(player.butterflyRunEnded, endedPattern);
  const auto endedOn = RecordDates::dateOf(runEndedOnName);
  return ended && *ended >= end && !RecordDates::isEndClockMistake(*ended, now, week) &&
         !(endedOn && RecordDates::isClockMistake(*endedOn, now, week));
}

void beginRun(GameUser& player, std::vector<int> marks) {
  // A board saved before the run is kept; the game screen gives it its pupas.
  player.clearActivityData();
  player.NewActivitySaveDay = std::move(marks);
  player.checkOpenActivityIndex();
  RecordDates::keep(runEndName, player.activityEndTime);
  GameUser::Save();
}

}  // namespace

bool GameUser::checkButterflyEvent() {
  if (levelProcress < butterflyLockIndex || !FirebaseManager::Instance().isactivity) return false;
  const engine::DateTime now = world().clock.now();
  const engine::DateTime today = now.date();
  // Only a clock that has passed the end of the run ends it: one that was put back leaves the run as it is,
  // unless the run was begun by a clock far ahead.
  const auto runEnd = storedRunEnd(*this);
  const bool runGoesOn =
      runEnd && now < *runEnd && !RecordDates::isEndClockMistake(*runEnd, now, RecordDates::Span::week);
  if (runEnd && !runGoesOn) endRun(*this, *runEnd, now);
  if (!butterflies::isEventDay(today)) {
    if (!runGoesOn) clearActivityData();
    return false;
  }

  const engine::DateTime end = today.addDays(butterflies::closingWeekday - today.weekday());
  if (!runGoesOn && hasEnded(*this, end, now)) return false;
  ui().uIButterfly->updateTreeData(TreeLevel, forestTreelevel, gardenTreeLevel, true);
  activityEndTime = end;
  // A record from before the ends were kept knows its run by the days of the month that follow its first.
  std::vector<int> marks;
  for (engine::DateTime day = activityEndTime; day > today; day = day.addDays(-1)) marks.push_back(day.day);
  const bool marked =
      std::ranges::all_of(marks, [this](int mark) { return holds(NewActivitySaveDay, mark); });
  if (runEnd ? !runGoesOn : !marked) beginRun(*this, std::move(marks));
  else if (!runEnd) RecordDates::keep(runEndName, activityEndTime);
  return true;
}

void GameUser::clearActivityData() {
  waitforUnlockButterId = 0;
  InActivityCollectPupa = 0;
  ActivityCollectButterfly = 0;
  pupaList.clear();
  pupaPlaced = noPupasYet;
  NewActivitySaveDay.clear();
  Save();
}

void GameUser::checkOpenActivityIndex() {
  butterActicity = TreeLevel < butterflies::fullTree ? 0 : forestTreelevel < butterflies::fullTree ? 1 : 2;
}

void GameUser::checkTreeLevel() {
  // The boot comes here before anything else reads the collections.
  butterActicity = std::clamp(butterActicity, 0, butterflies::scenes - 1);
  for (int scene = 0; scene < butterflies::scenes; ++scene) {
    Collection collection = Collection::of(scene);
    collection.repair();
    const auto passed = std::ranges::count_if(butterflies::treeThresholds,
                                              [&](int threshold) { return threshold < collection.nextId; });
    if (passed > 0) collection.treeLevel = static_cast<int>(passed);
  }
}

void GameUser::setPupaIndex(int index) {
  if (const auto found = std::ranges::find(pupaList, index); found != pupaList.end()) pupaList.erase(found);
  Save();
}

void GameUser::addActivityPupa(int count) {
  InActivityCollectPupa += count;
  pupaCount += count;
  refreshPupa();
}

void GameUser::refreshPupa() {
  if (InActivityCollectPupa > 0) {
    ActivityCollectButterfly += InActivityCollectPupa / butterflies::pupasPerButterfly;
    InActivityCollectPupa %= butterflies::pupasPerButterfly;
  }
  Save();
}

void GameUser::getAvataNewButter() { waitforUnlockButterId = drawKind(nextButterId); }

void GameUser::getForestNewButterfly() { waitforUnlockButterId = drawKind(forestNextButterId); }

void GameUser::getGardenNewButterfly() { waitforUnlockButterId = drawKind(gardenNextButterId); }

void GameUser::getRewardOneButterfly() {
  if (butterActicity == 0) getAvataNewButter();
  else if (butterActicity == 1) getForestNewButterfly();
  else if (butterActicity == 2) getGardenNewButterfly();
}

void GameUser::creNewOneButterfly() { getRewardOneButterfly(); }

void GameUser::getNewButterData() {
  if (ActivityCollectButterfly > 0) --ActivityCollectButterfly;
  haveMergerButterfly();
}

void GameUser::haveMergerButterfly() {
  const Collection owned = Collection::open();
  const int id = owned.nextId;
  const int kind = waitforUnlockButterId;
  envolutionLevel = 0;
  combineList.clear();
  findSampleLevel(kind, 0, owned.ids, owned.kinds, owned.levels);
  for (const int merged : combineList) removeButterflyList(merged);
  addButterflyTolist(id, kind, envolutionLevel, "");
  ui().UIActivityNewPupa->setButterData(id, kind, envolutionLevel, "", combineList);
}

void GameUser::findSampleLevel(int kind, int level, const std::vector<int>& ids,
                               const std::vector<int>& kinds, const std::vector<int>& levels) {
  for (; level < butterflies::largest; ++level) {
    const std::size_t gathered = combineList.size();
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (kinds[i] == kind && levels[i] == level && !holds(combineList, ids[i]))
        combineList.push_back(ids[i]);
    if (combineList.size() == gathered) return;
    envolutionLevel = level + 1;
  }
}

void GameUser::removeButterflyList(int id) {
  Collection owned = Collection::open();
  if (const auto found = std::ranges::find(owned.ids, id); found != owned.ids.end())
    owned.erase(static_cast<int>(found - owned.ids.begin()));
}

void GameUser::addButterflyTolist(int id, int kind, int level, const std::string& name) {
  const Collection owned = Collection::open();
  owned.ids.push_back(id);
  owned.kinds.push_back(kind);
  owned.levels.push_back(level);
  owned.names.push_back(name);
  ++owned.nextId;
  TAEvent::SendEvent(TAEvent::UNLOCK_BUTERFLY, {{"game_id", gameId()}, {"activity_index", butterActicity}});
  sendAttribution("af_unlock_butterfly");
  checkTreeLevel();
  Save();
}
