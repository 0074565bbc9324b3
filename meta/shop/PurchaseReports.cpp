/*
 * Sends a finished sale to four analytics services, and separately reports where the player is
 * shopping. The attribution service gets the revenue after the store's fee, the others the full
 * price. Neither function keeps state or checks for repeats, so each call sends its events again.
 */
#include "meta/shop/PurchaseReports.h"

#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "shell/UIControl.h"

namespace {

constexpr const char* currency = "USD";
/// What is left of the price after the store's fee.
constexpr float makersShare = 0.7f;
constexpr float piggyBankRevenue = 2.093f;

// Gives the shortest text that reads back as the same float: 4.99f becomes "4.99", where
// `std::to_string` would give "4.990000".
std::string decimalText(float number) { return fmt::format("{}", number); }

}  // namespace

void reportSale(const StoreItem& item) {
  const char* const type = GAEvent::itemIdCoinPack;
  // A product priced at 10 dollars is reported as 7. The piggy bank's figure is fixed, so a change
  // to its catalogue price does not reach it.
  const float revenue = item.kind == StoreItem::Kind::PiggyBank ? piggyBankRevenue : item.price * makersShare;

  GAEvent::Instance().SendPurchase(item.price, item.storeId, type, GAEvent::itemTypeShop);
  sendAttribution("af_purchase", {{"af_content_id", item.storeId},
                                  {"af_content_type", type},
                                  {"af_revenue", decimalText(revenue)},
                                  {"af_currency", currency}});
  FirebaseEvent::Instance().OnEvent(FirebaseEvent::PURCHASE,
                                    {{FirebaseEvent::CONTENT_ID, item.storeId},
                                     {FirebaseEvent::CONTENT_TYPE, type},
                                     {FirebaseEvent::REVENUE, decimalText(item.price)},
                                     {FirebaseEvent::CURRENCY, currency}});
  TAEvent::SendUserProps(TAEventType::ADD, TAEvent::PURCHASE_COUNT, item.price);
  TAEvent::SendEvent(TAEvent::PURCHASE_SUCCESS, {{TAEvent::GAME_ID, gameId()},
                                                 {TAEvent::PURCHASE_PRODUCT, item.storeId},
                                                 {TAEvent::PURCHASE_CYRRENCY, currency},
                                                 {TAEvent::PURCHASE_PRICE, item.price}});
}

void reportPurchasePlace() {
  const bool inLevel = ui().uIGame->activeSelf();
  // When an order is collected, this runs after the goods are in the player record, so the refresh
  // can already count them.
  if (inLevel) ui().uIGame->UpdatePromote();
  GAEvent::Instance().SendCustom(inLevel ? GAEvent::RSShop_Purchase_Game : GAEvent::RSShop_Purchase_Home);
}
