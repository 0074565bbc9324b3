/*
 * Finds the player's present place on one monthly board per call and hands it to `RankNotice`.
 * `RankUpCheck` picks the board by `checkTag`, `startCheck` begins the request, and the answer
 * ends in `finishCheck`, which saves the record itself because the answer may come after
 * `RankUpCheck` has saved.
 */
#include "foundation/GameUser.h"
#include "online/FirebaseManager.h"
#include "online/boards/FirebaseDatabaseManager.h"
#include "online/boards/RankNotice.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "online/social/FacebookSDKManager.h"
#include "online/social/FriendBoard.h"

namespace {

/// Without a place, any pending notice is dropped.
void finishCheck(BoardScope scope, std::optional<int> place) {
  if (place) RankNotice::recordPlace(scope, *place);
  else RankNotice::drop();
  GameUser::Save();
}

// A board with the player alone on it has nobody to overtake, so it yields no place.
void GetMyIndexInMonthFriend(const FriendSummaries& friends) {
  const auto rows = friendBoard(BoardId::MonthFriend, friends);
  const bool alone = rows.size() == 1;
  finishCheck(BoardScope::Friend, alone ? std::nullopt : placeAmong(rows, user().facebookUserID));
}

bool canReadFriends() {
  return FacebookSDKManager::Instance().isLogin && FirebaseManager::Instance().open_firebase_storage &&
         !user().facebookUserID.empty();
}

}  // namespace

void FirebaseDatabaseManager::RankUpCheck() {
  if (user().isInChampionshipSpellOut || !isOpen() || !FirebaseManager::Instance().show_New_Leadboard) return;
  for (const BoardScope scope : {BoardScope::Friend, BoardScope::Region, BoardScope::World}) {
    const int tag = static_cast<int>(scope);
    if (user().checkTag != tag) continue;
    // The tag moves on before the check starts, so a board that cannot be checked does not hold up
    // the others. With `checkTag` 1 and no login it becomes 2, and the same pass goes on to the
    // region; after the world it returns to 1 and the pass ends.
    user().checkTag = scope == BoardScope::World ? static_cast<int>(BoardScope::Friend) : tag + 1;
    if (startCheck(scope)) break;
    RankNotice::drop();
  }
  GameUser::Save();
}

bool FirebaseDatabaseManager::startCheck(BoardScope scope) {
  // A first place cannot be bettered, so no request is spent on it.
  const bool alreadyFirst = RankNotice::placesOn(scope).target == 1;
  if (alreadyFirst || (scope == BoardScope::Friend && !canReadFriends())) return false;
  engine::log::info("Rankcheck checking board {}", static_cast<int>(scope));
  if (scope == BoardScope::Friend) checkAmongFriends();
  else checkOnBoard(scope == BoardScope::Region ? BoardId::MonthRegion : BoardId::MonthWorld);
  return true;
}

void FirebaseDatabaseManager::checkAmongFriends() {
  FacebookSDKManager::Instance().GetFBFriendInfoInGame([this](const std::string& json) {
    const auto ids = FacebookSDKManager::AnalyzeFriendData(json);
    if (!ids.empty())
      startRoutine(FirebaseStorageManager::Instance().DoGetFriendMetaData(ids, GetMyIndexInMonthFriend));
  });
}

void FirebaseDatabaseManager::checkOnBoard(BoardId board) {
  // The player's own entry is only as fresh as their last visit to the boards, so it is not relied on.
  myRenference->countFrom(pathOf(board), ownScore(board), myID).then(*this, [board](const auto& others) {
    // The count leaves the player out, hence the added 1: 41 others make place 42.
    finishCheck(scopeOf(board),
                others.ok() ? std::optional{static_cast<int>(others.value()) + 1} : std::nullopt);
  });
}
