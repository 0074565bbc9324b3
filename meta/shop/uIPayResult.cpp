/*
 * Shows a paid order and turns it into goods when the player taps Collect. `SetData` must come
 * first: it stores the order's id and product name, which `btnCloseShow` uses to look both up
 * again. Collecting grants the goods, marks the order in the log, and then celebrates and reports.
 */
#include "meta/shop/uIPayResult.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/Amount.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PiggyBank.h"
#include "meta/shop/PurchaseGrants.h"
#include "meta/shop/PurchaseReports.h"
#include "meta/shop/UIShop.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

using Kind = StoreItem::Kind;

// Goes by the catalogue's figure, which does not change when the grant empties a bank.
bool paysCoins(const StoreItem& item) { return item.coinValue > 0; }

}  // namespace

void uIPayResult::start() {
  btnCalm->onClick.add([this] { btnCloseShow(); });
}

void uIPayResult::BeforeShow() {
  btnCalm->setActive(true);
  StackedDialog::BeforeShow();
  playSound(GameMusic::PURCHASE_COMPLETE);
}

void uIPayResult::BeforeClose() { ui().uITop->topTotop(); }

void uIPayResult::SetData(const OrderObject& order, const std::string& productName) {
  const StoreItem* item = IAPManager::findItem(productName);
  canClick = true;
  storeItemName = order.produceName;
  // An empty id makes Collect just close the dialog, so an order for an unknown product keeps its
  // status and stays uncollected. For a known product the order must be in the log, and
  // `productName` must be the order's own.
  orderId = item ? order.orderId : "";
  for (Node* panel : {CoinObj, BeeObj, ProductObj, AdsObj}) panel->setActive(false);
  unknownObj->setActive(!item);
  Title->text = item ? item->title : "Purchase";
  ui().uITop->topTodown(item && paysCoins(*item) ? UITop::abovePayResult : UITop::normalPlace);
  if (item) showContents(*item);
}

void uIPayResult::showContents(const StoreItem& item) {
  switch (item.kind) {
    case Kind::Coins:
    case Kind::PiggyBank:
      CoinObj->setActive(true);
      // Read before Collect, while the bank still holds the coins that the order will pay.
      coninCoinText->text = amountText(coinsOf(item));
      break;
    case Kind::Bundle:
      ProductObj->setActive(true);
      showAmounts(bundleTexts, item.bundleContents());
      break;
    case Kind::Bees:
      BeeObj->setActive(true);
      BeeText->text = amountText(item.bees());
      break;
    case Kind::NoAds: AdsObj->setActive(true); break;
  }
}

void uIPayResult::btnCloseShow() {
  // A second tap finds false and does nothing, until `SetData` arms the button again.
  if (!std::exchange(canClick, false)) return;
  playSound(GameMusic::BTN_CLICK);
  btnCalm->setActive(false);
  DataOrder& orders = DataOrder::Instance();
  // An order that is already collected closes here without paying again.
  if (orderId.empty() || orders.GetByOrderId(orderId)->status != OrderObject::paid) return Close();

  // The grant changes only the store's memory, so the log's write takes the goods, the record's note that it
  // holds them and the order's status to the disk as one.
  const StoreItem& item = *IAPManager::findItem(storeItemName);
  // The grant is an argument and so runs before `collect`, which receives the goods as paid. They
  // could not be read afterwards for a piggy bank, because granting resets it.
  orders.collect(orderId, grantContents(item, orderId));

  celebrate(item);
  reportPurchasePlace();
  if (ui().uIShop->activeSelf()) ui().uIShop->needShowADS = false;
  ui().freePopUpSlot();
}

void uIPayResult::celebrate(const StoreItem& item) {
  // Relies on the order being marked as collected already, since `checkAds` looks for the ad
  // removal in the log.
  if (item.kind == Kind::NoAds) ui().uIShop->checkAds();
  if (item.kind == Kind::PiggyBank) refreshPiggyWidgets();
  // A product without coins closes the dialog at once. With coins it stays open here, while the
  // animation and the coin flight start.
  if (!paysCoins(item)) return Close();

  const bool isBundle = item.kind == Kind::Bundle;
  (isBundle ? BundleAni : CoinAni)->setTrigger("Collect");
  ui().uICoinEff->CreRevnvueCoinFly((isBundle ? BundleCoinPos : PackCoinPos)->position());
}
