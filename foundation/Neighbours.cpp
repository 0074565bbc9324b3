#include "foundation/Neighbours.h"

namespace neighbours {

std::optional<int> classicLevelShowing() {
  // TODO(classic): return uIGame->nowlevel while the root controller exists and uIGame is active.
  return std::nullopt;
}

int answerCount() {
  // TODO(classic): return uIGame->returnAnswerCount() if the root controller exists.
  return 0;
}

void showGift(int /*icon*/, const std::string& /*text*/, bool /*withCoin*/) {
  // TODO(classic): if the root exists, uIGame: changGiftIcon(icon), GiftBox_Text = text, GoftBox_mIcon
  // withCoin.
}

void refreshBoostersAfterShop() {
  // TODO(meta): if uIGame and uIShop are active, uIShop->afterCloseCallback = uIGame->InitBtn(), then clears.
}

void refreshCoinCounter() {
  // TODO(shell): uITop->UpdateMoney() if the root controller exists.
}

void flyNewPlayerGift() {
  // TODO(meta): if the root exists, UICoinEff::CreNewGiftHand from the position of UIGiftNewhand::coincBkg.
}

std::optional<std::pair<int, int>> mapPlaceOf(int /*level*/) {
  // TODO(shell): return GameMap::certaninPage(level) as whole numbers if the root controller exists.
  return std::nullopt;
}

bool quoteScreenExists() {
  // TODO(quote): true when the root controller exists and has its UIQuoteGame.
  return false;
}

void unlockQuoteChapter() {
  // TODO(quote): UIQuoteGame::SetQuoteUnlockLevelCount() if quoteScreenExists().
}

void addRaceScore(int /*gain*/) {
  // TODO(online): if the root exists, add gain to MyData, sort, SetUserIndex, CheckAllItemsIndexChange.
}

void uploadProgress() {
  // TODO(online): FirebaseStorageManager::ForceStoreUserMetaData() if the root controller exists.
}

std::array<double, 5> topRevenueThresholds() {
  // TODO(online): FirebaseManager's AdLTV_OneDay_Top10Percent to Top50Percent if the root controller exists.
  return {};
}

std::string adLevelId() {
  // TODO(sdk): SDKControl::currentLevelId if the root controller exists.
  return {};
}

}  // namespace neighbours
