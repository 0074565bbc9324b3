/*
 * Answers questions about the piggy bank that its dialog and other screens share. The time left
 * comes from the sale start in the player record and the game clock, and whether the sale has
 * lapsed also depends on the store link and the order log.
 */
#include "meta/shop/PiggyBank.h"

#include "classic/game/UIGame.h"
#include "foundation/GameUser.h"
#include "foundation/Saturating.h"
#include "meta/home/UIHome.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "shell/UIControl.h"

const Sprite& PiggySprites::pick(bool full) const {
  if (user().testPiggyBank) return full ? bFull : b;
  return full ? aFull : a;
}

std::string piggyBankLabel(std::optional<int> coins) { return coins ? fmt::format("   {}", *coins) : "FULL"; }

int piggySaleSecondsLeft() {
  // The record moves a sale start that lies ahead, since the clock was put back, to now.
  if (user().StarPigCountTime > world().clock.unixTime()) user().CheckBankIsFull();
  // The floor of 0 keeps a start still ahead from lengthening the sale. With a `recoverPigTime` of
  // 100, a start 30 seconds ago leaves 70, one 130 seconds ago leaves 0.
  const std::int64_t elapsed = std::max<std::int64_t>(world().clock.unixTime() - user().StarPigCountTime, 0);
  return std::max(0, saturated(user().recoverPigTime - elapsed));
}

bool piggySaleLapsed() {
  // Collecting pays what the bank holds at that moment, so emptying it while a payment is pending
  // or uncollected would cost the player those coins.
  return piggySaleSecondsLeft() == 0 && !IAPManager::Instance().isBuying(IAPManager::Piggy_Bank) &&
         !DataOrder::Instance().uncollected(IAPManager::Piggy_Bank);
}

void refreshPiggyWidgets() {
  if (ui().uIHome->activeSelf()) ui().uIHome->refreshPiggyBank();
  if (ui().uIGame->activeSelf()) ui().uIGame->refreshPiggyBank();
}
