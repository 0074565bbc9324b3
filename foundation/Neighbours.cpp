/*
 * Forwards calls to the screens and services, after checking that what they need exists. Most
 * functions test the root controller first and otherwise return an empty or zero result, or do
 * nothing. The game screen is reached through one helper, whose null result stands for both a
 * missing controller and a missing screen.
 */
#include "foundation/Neighbours.h"

#include "classic/game/UIGame.h"
#include "meta/gifts/UIGiftNewhand.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/PiggyBank.h"
#include "meta/shop/UIShop.h"
#include "online/FirebaseManager.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "online/race/SpellOutRobotManager.h"
#include "quote/UIQuoteGame.h"
#include "sdk/SDKControl.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

namespace neighbours {
namespace {

UIGame* classicScreen() { return UIControl::selfInstance() ? ui().uIGame : nullptr; }

}  // namespace

std::optional<int> classicLevelShowing() {
  const UIGame* const game = classicScreen();
  // A hidden screen keeps its nowlevel, so activity is tested too.
  return game && game->activeSelf() ? std::optional{game->nowlevel} : std::nullopt;
}

// Unlike the level above, this is also answered while the screen is hidden.
int answerCount() { return classicScreen() ? classicScreen()->returnAnswerCount() : 0; }

void showGift(int icon, const std::string& text, bool withCoin) {
  UIGame* const game = classicScreen();
  if (!game) return;
  game->changGiftIcon(icon);
  game->GiftBox_Text->text = text;
  game->GoftBox_mIcon->setActive(withCoin);
}

void refreshBoostersAfterShop() {
  UIGame* const game = classicScreen();
  if (!game || !game->activeSelf() || !ui().uIShop->activeSelf()) return;
  // This replaces whatever callback the shop held. It clears itself to run only once, and does so
  // last, because the assignment may destroy this closure and the captured game with it.
  ui().uIShop->afterCloseCallback = [game] {
    game->InitBtn();
    ui().uIShop->afterCloseCallback = {};
  };
}

std::vector<std::string> collectedOrders() {
  std::vector<std::string> ids;
  if (!UIControl::selfInstance()) return ids;
  for (const OrderObject& order : DataOrder::Instance().orders())
    if (order.status == OrderObject::collected) ids.push_back(order.orderId);
  return ids;
}

// The leading :: picks the global function; without it the name would mean this one, which would
// call itself without end.
bool piggySaleLapsed() { return UIControl::selfInstance() && ::piggySaleLapsed(); }

void refreshCoinCounter() {
  if (UIControl::selfInstance()) ui().uITop->UpdateMoney();
}

void flyNewPlayerGift() {
  if (UIControl::selfInstance())
    ui().uICoinEff->CreNewGiftHand(ui().uIGiftNewhand->coincBkg->node().position());
}

std::optional<std::pair<int, int>> mapPlaceOf(int level) {
  if (!UIControl::selfInstance()) return std::nullopt;
  const GameMap& catalogue = *ui().gameMap;
  const auto [chapter, section] = catalogue.certaninPage(catalogue.playable(level));
  // Copies the two values into a plain pair, chapter first.
  return std::pair{chapter, section};
}

// Needs the quote screen as well as the controller, as the screen pointer can be null by itself.
bool quoteScreenExists() { return UIControl::selfInstance() && ui().uiQuoteGame; }

void unlockQuoteChapter() {
  if (quoteScreenExists()) UIQuoteGame::SetQuoteUnlockLevelCount();
}

void addRaceScore(int gain) {
  if (UIControl::selfInstance()) SpellOutRobotManager::Instance().playerScored(gain);
}

void uploadProgress() {
  if (UIControl::selfInstance()) FirebaseStorageManager::Instance().ForceStoreUserMetaData();
}

std::array<double, 5> topRevenueThresholds() {
  // The empty braces make all five thresholds 0, the value for unknown.
  if (!UIControl::selfInstance()) return {};
  const FirebaseManager& remote = FirebaseManager::Instance();
  return {remote.AdLTV_OneDay_Top10Percent, remote.AdLTV_OneDay_Top20Percent,
          remote.AdLTV_OneDay_Top30Percent, remote.AdLTV_OneDay_Top40Percent,
          remote.AdLTV_OneDay_Top50Percent};
}

// Depends on the ad layer's own instance, not on the root controller.
std::string adLevelId() { return SDKControl::instance() ? SDKControl::instance()->currentLevelId : ""; }

}  // namespace neighbours
