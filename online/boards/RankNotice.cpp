/*
 * Compares the places of successive checks and keeps the resulting notice in the player record.
 * `recordPlace` moves the former `target` to `last`, then prepares a notice or drops the pending
 * one, so at most one waits, whichever board it concerns.
 */
#include "online/boards/RankNotice.h"

#include "foundation/GameUser.h"

namespace RankNotice {
namespace {

/// How far the month's first notice says the player has come.
int firstRise(BoardScope scope) { return scope == BoardScope::Friend ? 50 : 2000; }

void prepare(BoardScope scope) {
  GameUser& player = user();
  player.shouldShowLevelUpNotice = true;
  player.noticeTag = static_cast<int>(scope);
  player.noticeLevel = player.levelProcress + world().random.range(1, player.noticeLevelRandomLimit);
}

}  // namespace

// The members are references, so assigning to them changes the player record, even through a
// `const Places`.
Places placesOn(BoardScope scope) {
  GameUser& player = user();
  if (scope == BoardScope::Friend) return {player.lastIndex_MonthFriend, player.targetIndex_MonthFriend};
  if (scope == BoardScope::Region) return {player.lastIndex_MonthRegion, player.targetIndex_MonthRegion};
  return {player.lastIndex_MonthWorld, player.targetIndex_MonthWorld};
}

void recordPlace(BoardScope scope, int place) {
  const Places places = placesOn(scope);
  // The old target has to be read before the next line overwrites it. A first world place of 500
  // counts as a rise from 2500; another 500 after it is no rise and drops the notice.
  places.last = places.target == none ? place + firstRise(scope) : places.target;
  places.target = place;
  if (places.target < places.last) prepare(scope);
  else drop();
  engine::log::info("Rankcheck board {}: from {} to {}, notice level {}, state {}", static_cast<int>(scope),
                    places.last, places.target, user().noticeLevel, user().noticeState);
}

bool pendingFor(BoardScope scope) {
  return user().shouldShowLevelUpNotice && user().noticeTag == static_cast<int>(scope);
}

void drop() {
  user().shouldShowLevelUpNotice = false;
  user().noticeTag = none;
}

void resetForNewMonth() {
  drop();
  user().indexCheckProgress = 0;
  user().noticeLevel = none;
  user().checkTag = static_cast<int>(BoardScope::Friend);
  for (const BoardScope scope : {BoardScope::Friend, BoardScope::Region, BoardScope::World}) {
    const Places places = placesOn(scope);
    // Without a target, the next `recordPlace` takes its place for the month's first.
    places.last = places.target = none;
  }
}

}  // namespace RankNotice
