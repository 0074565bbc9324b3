/*
 * Keeps the quote side of the player's record: the chapters that classic wins have unlocked, the
 * brilliance for solved levels and the stock of hints.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "quote/Chapters.h"
#include "quote/UILevels_Challenge.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

void GameUser::CheckQuoteUnlockChapter() {
  const int earned = chapters::earned();
  // The first chapter alone never gets past this line, and the count never goes down: with 3
  // chapters unlocked, earning 2 changes nothing.
  if (earned <= 1 || quoteUnlockChapterCount >= earned) return;
  quoteUnlockChapterCount = earned;
  // With 8 levels in a chapter, 3 chapters hold 3 * 8 - 4 = 20 levels.
  quoteUnlockLevelCount = chapters::firstLevelOf(earned);
  firstUnlockQuote = false;
  ui().uILevels_Challenge->recountRows();
  Save();
  TAEvent::SendUserProps(TAEventType::SET, "quote_level_unlock_count", quoteUnlockLevelCount);
  TAEvent::SendUserProps(TAEventType::SET, "quote_chapter_unlock_count", quoteUnlockChapterCount);
  TAEvent::SendEvent("quote_level_unlock_async", progressIds());
}

void GameUser::quotePassLevel(bool oldLevel) {
  constexpr int forReplay = 5;
  constexpr int forNewLevel = 20;
  addBrilliance(oldLevel ? forReplay : forNewLevel);
  if (!oldLevel) countWinForUpload();
  Save();
}

void GameUser::increaseQuoteTip() {
  if (quoteTips > 0) --quoteTips;
  else increaseMoney(quoteTipCost);
  TAEvent::SendUserProps(TAEventType::SET, "quote_hint_num", quoteTips);
  ui().uITop->UpdateMoney();
  Save();
}
