/*
 * Changes the coins, boosters and combo counter of the player record and saves the result. Grants
 * go through two helpers that add with saturation and report to TAEvent; using a booster takes a
 * free one or, with none left, coins through increaseMoney. usePromote only answers whether that
 * payment is possible and takes nothing, so it belongs before increaseTip, increaseHummer or
 * increaseRock.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"
#include "foundation/Saturating.h"

namespace {

constexpr int newPlayerCoins = 200;
constexpr int newPlayerHints = 5;
constexpr int dailySpecialCombos = 15;

// The event carries the balance before the grant, so it has to be sent ahead of the addition. The
// pool counts the same coins a second time for the display, which is why clearPool can zero it
// without taking anything from the balance.
void grantCoins(int& balance, int& pool, int amount) {
  TAEvent::SendEvent(TAEvent::coin_get,
                     {{"game_id", gameId()}, {"item_get_num", amount}, {"current_num", balance}});
  addSaturating(balance, amount);
  addSaturating(pool, amount);
  GameUser::Save();
}

void grantBooster(int& stock, int num, const char* event) {
  addSaturating(stock, num);
  GameUser::Save();
  TAEvent::SendEvent(event, {{"game_id", gameId()}, {"item_get_num", num}});
}

void useBooster(GameUser& record, int& stock, int price) {
  if (stock > 0) --stock;
  else record.increaseMoney(price);
  GameUser::SendAppsflyerPromote();
  TAEvent::SendUserProps(TAEventType::ADD, TAEvent::BOOSTER_COUNT, 1);
  neighbours::refreshCoinCounter();
  GameUser::Save();
}

}  // namespace

void GameUser::increaseMoney(int cost) {
  // The balance stops at 0: 50 coins less a cost of 200 leave 0, not -150.
  GameMoney = std::max(0, saturated(std::int64_t{GameMoney} - cost));
  TAEvent::SendEvent(TAEvent::coin_use, {{"game_id", gameId()},
                                         {"quote_game_id", levelId(curInLevel)},
                                         {"item_use_num", cost},
                                         {"LEFT_COIN", GameMoney}});
  Save();
}

void GameUser::addMoney(int money) { grantCoins(GameMoney, GameWaitAddMOneyPool, saturatedAbs(money)); }

void GameUser::addExtarMoney(int money) { grantCoins(GameMoney, GameWaitAddExtarPool, money); }

void GameUser::clearPool() {
  GameWaitAddMOneyPool = GameWaitAddExtarPool = 0;
  Save();
}

void GameUser::getNewgiftHand() {
  // Cleared before addMoney, whose own save then already holds the offer as used.
  firShowNewGiftHandBool = false;
  addMoney(newPlayerCoins);
  addTip(newPlayerHints);
  newGiftHand = true;
  neighbours::flyNewPlayerGift();
  Save();
}

void GameUser::addTip(int num) { grantBooster(promoteTip, num, TAEvent::hint_get); }
void GameUser::addHummer(int num) { grantBooster(promoteHummer, num, TAEvent::hummer_get); }
void GameUser::addRockey(int num) { grantBooster(promoteRocket, num, TAEvent::rocket_get); }

void GameUser::addBee(int num) {
  addSaturating(promotebEE, num);
  Save();
}

void GameUser::creaseBee(int num) {
  // Widened before the negation, since negating the lowest int would overflow.
  addSaturating(promotebEE, -std::int64_t{num});
  Save();
}

bool GameUser::usePromote(int num, int cost) {
  if (num > 0) return true;
  if (GameMoney < cost) return false;
  Save();
  return true;
}

void GameUser::increaseTip() { useBooster(*this, promoteTip, promoteTipCost); }
void GameUser::increaseHummer() { useBooster(*this, promoteHummer, promoteHummerCost); }
void GameUser::increaseRock() { useBooster(*this, promoteRocket, promoteRocketCost); }

void GameUser::unlockAllPromote() {
  if (firstShowRocket) return;
  if (levelProcress < firstShowRocketIndex && !firstShowAllPromote) {
    firstShowRocket = firstShowHummer = firstShowAllPromote = true;
    // Once past, these indexes match no progress, so introduceFeatures does not introduce the two
    // boosters again.
    firstShowRocketIndex = firstShowHummerIndex = introduced;
    firstShowAllPromoteIndex =
        firstShowAllPromoteIndex == firstShowExtraCoinIndex ? introduced : levelProcress;
    neighbours::refreshBoostersAfterShop();
  }
  Save();
}

void GameUser::setHummerTipOut() {
  firstShowHummerIndex = introduced;
  Save();
}

void GameUser::setRocketTipOut() {
  firstShowRocketIndex = introduced;
  Save();
}

void GameUser::creasesepcialCombo() {
  --sepcialCombo;
  Save();
}

void GameUser::refreshCombo() {
  sepcialCombo = dailySpecialCombos;
  Save();
}
