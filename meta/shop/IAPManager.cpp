/*
 * Turns a purchase request into a logged order. The request arrives over the messenger, is checked
 * for readiness and availability, and goes to the store, which answers through `ProcessPurchase`
 * or `OnPurchaseFailed`. A payment is entered in the order log and saved before it is announced or
 * confirmed, and the announcement carries the receipt by which the log finds the order. No goods
 * are handed out here. Refused and failed purchases reach the listeners as the same event.
 */
#include "meta/shop/IAPManager.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/PurchaseReports.h"
#include "shell/UIControl.h"
#include "shell/UIloading.h"

namespace VelmoraGame {
namespace {

// The reason goes to the log alone; the event carries nothing, so listeners cannot tell one
// failure from another.
void fail(std::string_view why) {
  engine::log::info("{}", why);
  world().messenger.broadcast(EventDefine::PURCHASE_FAIL);
}

void reportAttempt(std::string_view event, const std::string& productId) {
  TAEvent::SendEvent(event, {{TAEvent::GAME_ID, gameId()}, {TAEvent::PURCHASE_PRODUCT, productId}});
}

/// A receipt that comes again must not open a collected order; and during the boot, the end of the loading
/// screen does the announcing.
bool shouldAnnounce(const OrderObject& order) {
  return order.status == OrderObject::paid && !ui().uIloading->activeSelf();
}

void reportPayment(std::string_view productId) {
  FirebaseEvent::Instance().logDirect("purchase");
  // A receipt for a product outside the catalogue has no item to report, so only the plain event
  // above is sent.
  if (const StoreItem* item = IAPManager::findItem(productId)) reportSale(*item);
}

}  // namespace

// Builds a fresh list at each call; the lookups below read `Catalogue::items` instead.
std::vector<StoreItem> Catalogue::released() {
  using enum Define::StoreItemType;
  using enum StoreItem::Kind;
  return {
      {IAPManager::Big_Bundle, COINS, 1340, 5.99f, true, {2, 2, 2, 10}, Bundle, "Big Bundle"},
      {IAPManager::Super_Bundle, COINS, 2940, 12.99f, true, {5, 5, 5, 25}, Bundle, "Super Bundle"},
      {IAPManager::Winner_Bundle, COINS, 6840, 24.99f, false, {11, 11, 11, 60}, Bundle, "Winner Bundle"},
      {IAPManager::Huge_Bundle, COINS, 15440, 49.99f, true, {25, 25, 25, 150}, Bundle, "Huge Bundle"},
      {IAPManager::Remove_Ads, NO_ADS, 0, 2.99f, true, {}, NoAds, "Remove Ads"},
      {IAPManager::Small_Pack_of_Bees, COINS, 0, 1.99f, true, {32}, Bees, "Small Pack of Bees"},
      {IAPManager::Large_Pack_of_Bees, COINS, 0, 9.99f, true, {200}, Bees, "Large Pack of Bees"},
      {IAPManager::Huge_Pack_of_Bees, COINS, 0, 39.99f, true, {960}, Bees, "Huge Pack of Bees"},
      {IAPManager::XS_Coin_Pack, COINS, 240, 0.99f, true, {}, Coins, "XS Coin Pack"},
      {IAPManager::M_Coin_Pack, COINS, 1340, 4.99f, true, {}, Coins, "M Coin Pack"},
      {IAPManager::Piggy_Bank, COINS, 1340, 2.99f, true, {}, PiggyBank, "Piggy Bank"},
  };
}

const std::vector<StoreItem>& IAPManager::storeData() { return world().state<Catalogue>().items; }

// Null for an id that is not in the catalogue, so callers have to test it. The pointer leads into
// the catalogue's own vector and holds only while that is left unchanged.
const StoreItem* IAPManager::findItem(std::string_view productId) {
  const auto found = std::ranges::find(storeData(), productId, &StoreItem::storeId);
  return found == storeData().end() ? nullptr : &*found;
}

void IAPManager::awake() {
  world().messenger.subscribe<std::string>(EventDefine::PURCHASE_REQUEST, *this,
                                           [this](const std::string& id) { BuyProductID(id); });
}

void IAPManager::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<AppStore::Product> products;
  // The store is told of the whole catalogue at once, under the same ids that `findItem` looks up
  // later.
  for (const StoreItem& item : storeData()) products.push_back({item.storeId, item.title, item.price});
  service<AppStore>().initialize(std::move(products), *this, *this);
}

void IAPManager::OnInitialized() {
  engine::log::info("OnInitialized: PASS");
  engine::log::info("test== OnInitialized");
  initialized_ = true;
}

// Changes no state, so a later `InitializePurchasing` can try again.
void IAPManager::OnInitializeFailed(std::string_view reason) {
  engine::log::info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::BuyProductID(const std::string& productId) {
  // Reported ahead of the checks, so that refused clicks count too. The request event further down
  // goes out only once the store is ready.
  GAEvent::Instance().SendFlow(GAEvent::BUY_CLICK);
  GameUser::SendAppsflyerItem();
  if (!IsInitialized()) return fail("BuyProductID FAIL. Not initialized.");

  reportAttempt(TAEvent::PURCHASE_REQUEST, productId);
  if (!service<AppStore>().availableToPurchase(productId))
    return fail(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  engine::log::info("Purchasing product asychronously: '{}'", productId);
  // Set before the call: should the store answer while still inside it, the handler clears the id,
  // which would otherwise be noted too late and stay behind.
  buying_ = productId;
  service<AppStore>().purchase(productId);
}

// The order of the steps matters: log, save, announce, and confirm through the return value. The
// save runs for a repeated receipt as well, which gives an order whose earlier write failed
// another chance to reach the disk.
AppStore::Processing IAPManager::ProcessPurchase(const AppStore::Purchase& purchase) {
  buying_.clear();
  DataOrder& orders = DataOrder::Instance();
  // A receipt that comes again, as an unconfirmed one does at the next start, is a sale counted already.
  const bool newSale = orders.CreateOrder(purchase.receipt, purchase.productId) != nullptr;
  // Once the transaction is confirmed, only the log knows of the purchase.
  const bool onDisk = orders.Save();

  engine::log::info("{}", purchase.productId);
  if (newSale) GAEvent::Instance().SendFlow(GAEvent::BUY_SUCCESS);
  // The lookup cannot give null, since `CreateOrder` has either added this receipt or found it
  // there. A repeated receipt that is still uncollected is announced again.
  if (shouldAnnounce(*orders.GetByOrderId(purchase.receipt)))
    world().messenger.broadcast<std::string>(EventDefine::PURCHASE_SUCCESS, purchase.receipt);
  if (newSale) reportPayment(purchase.productId);
  // Pending leaves the transaction unconfirmed, so the receipt comes again and the purchase does
  // not hang on a log that was never written.
  return onDisk ? AppStore::Processing::Complete : AppStore::Processing::Pending;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, std::string_view reason) {
  buying_.clear();
  fail(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason));
  // The report names the product only; the reason stays in the log.
  reportAttempt(TAEvent::PURCHASE_FAIL, productId);
}

// Ends in the failure event either way and restores nothing. Unconfirmed receipts come back
// through `ProcessPurchase` instead.
void IAPManager::RestorePurchases() {
  fail(IsInitialized() ? "RestorePurchases FAIL. Not supported on this platform. Current = Android"
                       : "RestorePurchases FAIL. Not initialized.");
}

// A single collected order gives level 1, and further ones do not raise it. An order that is only
// paid does not count.
int IAPManager::GetVipLevel() const { return DataOrder::Instance().GetUserProducts().empty() ? 0 : 1; }

}  // namespace VelmoraGame
