#include "butterfly/Collection.h"
#include "butterfly/UIButterfly.h"
#include "butterfly/dialogs/UIActivityNewPupa.h"
#include "engine/device/Json.h"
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

using RecordDates::Period;
using RecordDates::PeriodId;

/// Kept beside the record, which holds only the days of the month of a run.
constexpr std::string_view runEndName = "butterflyRunEnd";
constexpr const char* endedPattern = "%Y-%m-%d";

/// A run ends at the start of its closing weekday, in the week that it belongs to.
engine::DateTime runEndOf(PeriodId week) {
  constexpr int mondayToClosing = butterflies::closingWeekday - 1;
  return RecordDates::beginOf(Period::butterflyRun, week).addDays(mondayToClosing);
}

/// The days of the month that mark the run of `today`, from its end back to tomorrow.
std::vector<int> marksOf(const engine::DateTime& today, const engine::DateTime& end) {
  std::vector<int> marks;
  for (engine::DateTime day = end; day > today; day = day.addDays(-1)) marks.push_back(day.day);
  return marks;
}

/// The week of the run whose marks the record holds. A record from before the ends were kept knows its run by
/// the days of the month that follow its first.
std::optional<PeriodId> openRun(const GameUser& player, const engine::DateTime& now) {
  const auto end = RecordDates::dateOf(runEndName);
  if (end && holds(player.NewActivitySaveDay, end->day))
    return RecordDates::periodOf(Period::butterflyRun, end->addSeconds(-1));
  const PeriodId week = RecordDates::periodOf(Period::butterflyRun, now);
  const std::vector<int> marks = marksOf(now.date(), runEndOf(week));
  const bool marked = !end && butterflies::isEventDay(now) && std::ranges::all_of(marks, [&](int mark) {
    return holds(player.NewActivitySaveDay, mark);
  });
  if (!marked) return std::nullopt;
  RecordDates::keep(runEndName, runEndOf(week));
  return week;
}

/// What a run has gathered: its pupas and the butterflies ready to hatch.
struct Run {
  int InActivityCollectPupa = 0;
  int ActivityCollectButterfly = 0;
  int waitforUnlockButterId = 0;
  int butterActicity = 0;
  std::vector<int> NewActivitySaveDay;
  JSON_FIELDS(InActivityCollectPupa, ActivityCollectButterfly, waitforUnlockButterId, butterActicity,
              NewActivitySaveDay)

  static Run of(const GameUser& player) {
    return {player.InActivityCollectPupa, player.ActivityCollectButterfly, player.waitforUnlockButterId,
            player.butterActicity, player.NewActivitySaveDay};
  }
  /// Within what a run could have gathered: a few hundred levels a day, and no more butterflies than the
  /// pupas that the player ever gathered make.
  void applyTo(GameUser& player) const {
    constexpr int mostButterflies = 10'000;
    constexpr std::size_t mostMarks = 2;
    const int gathered = std::max(player.pupaCount, 0) / butterflies::pupasPerButterfly;
    using RecordDates::givenBack;
    player.InActivityCollectPupa = givenBack(InActivityCollectPupa, butterflies::pupasPerButterfly - 1);
    player.ActivityCollectButterfly =
        givenBack(ActivityCollectButterfly, std::min(gathered, mostButterflies));
    player.waitforUnlockButterId = givenBack(waitforUnlockButterId, butterflies::kinds - 1);
    player.butterActicity = givenBack(butterActicity, butterflies::scenes - 1);
    player.NewActivitySaveDay.clear();
    for (const int mark : NewActivitySaveDay)
      if (mark >= 1 && mark <= 31 && player.NewActivitySaveDay.size() < mostMarks)
        player.NewActivitySaveDay.push_back(mark);
  }
};

void beginRun(GameUser& player, const engine::DateTime& today, PeriodId week) {
  // A board saved before the run is kept; the game screen gives it its pupas.
  player.clearActivityData();
  player.activityEndTime = runEndOf(week);
  player.NewActivitySaveDay = marksOf(today, player.activityEndTime);
  player.checkOpenActivityIndex();
  RecordDates::keep(runEndName, player.activityEndTime);
  GameUser::Save();
}

RecordDates::Keeper runKeeper(GameUser& player, const engine::DateTime& now, std::optional<PeriodId> open) {
  return {
      .open = open,
      .endOf = runEndOf,
      .setAside =
          [&player, now, open] {
            // Read by a release before the periods.
            if (open && now >= runEndOf(*open))
              player.butterflyRunEnded = runEndOf(*open).format(endedPattern);
            std::string state = engine::json::write(Run::of(player));
            player.clearActivityData();
            return state;
          },
      .mayResume = [](const engine::DateTime& moment) { return butterflies::isEventDay(moment); },
      .resume =
          [&player](PeriodId week, const std::string& state) {
            engine::json::read<Run>(state).value_or(Run{}).applyTo(player);
            player.activityEndTime = runEndOf(week);
            RecordDates::keep(runEndName, player.activityEndTime);
            GameUser::Save();
          },
      .mayOpen = [](const engine::DateTime& moment) { return butterflies::isEventDay(moment); },
      .begin = [&player, now](PeriodId week) { beginRun(player, now.date(), week); },
  };
}

/// What a release before the periods knew of the runs that ended: the last of them.
void readEndedRuns(const GameUser& player) {
  if (RecordDates::isKnown(Period::butterflyRun)) return;
  if (const auto ended = engine::DateTime::parse(player.butterflyRunEnded, endedPattern))
    RecordDates::settle(Period::butterflyRun,
                        RecordDates::periodOf(Period::butterflyRun, ended->addSeconds(-1)));
}

}  // namespace

bool GameUser::checkButterflyEvent() {
  if (levelProcress < butterflyLockIndex || !FirebaseManager::Instance().isactivity) return false;
  const engine::DateTime now = world().clock.now();
  const engine::DateTime today = now.date();
  readEndedRuns(*this);
  const auto open =
      RecordDates::review(Period::butterflyRun, now, runKeeper(*this, now, openRun(*this, now)));
  if (!butterflies::isEventDay(today)) {
    if (!open) clearActivityData();
    return false;
  }
  if (!open) return false;
  ui().uIButterfly->updateTreeData(TreeLevel, forestTreelevel, gardenTreeLevel, true);
  // A clock put back into the week before leaves the run of its own week on, to its own end.
  activityEndTime = runEndOf(*open);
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
