/*
 * Carries out the main boot step as a routine spread over several frames. It reads the player's
 * current chapter, the themes and the gift boxes, and then sets up the other modes. Between stages
 * it yields a frame, so that the loading bar can follow `mLoadingProgress`.
 */
#include "foundation/GameUser.h"
#include "foundation/analytics/GAEvent.h"
#include "foundation/analytics/TAEvent.h"
#include "foundation/player/LaunchRecord.h"
#include "online/boards/UIRank.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "quote/UILevels_Challenge.h"
#include "quote/pieces/QuoteWordPool.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"

using VelmoraGame::GAEvent;
using VelmoraGame::TAEvent;
using VelmoraGame::TAEventType;

namespace {

// The group is saved in the player record, and `starReadLevelJson` calls this only while `ABTEXT`
// is empty.
void joinTestGroup() {
  user().ABTEXT = "BTEXT";
  GAEvent::Instance().SetTag(2, GAEvent::CustomBTextPlayer);
  TAEvent::SendUserProps(TAEventType::SET, "user_group", "B");
  user().Save();
}

void prepareOtherModes() {
  ui().InitLeadboardDataList();
  ui().ReadQuoteLevelData();
  ui().QuotePool->InitPool();
  FirebaseStorageManager::Instance().CheckUploadDay();
  ui().uILevels_Challenge->InitListView();
  ui().uIRank->InitListView();
  TAEvent::SendUserProps(TAEventType::SET, "quote_unlock_level", user().quoteUnlockLevel);
}

}  // namespace

Routine GameMap::starReadLevelJson() {
  user().firstShowExtraCoinIndex = firstLevelWithCoinCells;
  if (user().ABTEXT.empty()) joinTestGroup();
  ui().mLoadingProgress = 55;
  co_await nextFrame();

  ui().mLoadingProgress = 60;
  // For a player past the last level `chapterOf` gives -1, which `DoReadLevelJson` ignores.
  LaunchRecord::guard([this] { DoReadLevelJson(chapterOf(user().levelProcress)); });
  user().Save();
  ui().mLoadingProgress = 70;
  LaunchRecord::guard([this] { readGameLevelCSV(); });
  co_await nextFrame();

  // An absolute value, which replaces the sum so far: 70 plus the theme table's 18 is 88 before
  // this line.
  ui().mLoadingProgress = 90;
  LaunchRecord::guard([] { ui().readBox(); });
  co_await nextFrame();

  ui().mLoadingProgress = 100;
  co_await nextFrame();

  prepareOtherModes();
}
