#include "meta/shop/PurchaseGrants.h"

#include "foundation/GameUser.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"

using Kind = StoreItem::Kind;

int coinsOf(const StoreItem& item) {
  return item.kind == Kind::PiggyBank ? user().piggyBankMoney : item.coinValue;
}

void grantContents(const StoreItem& item) {
  GameUser& player = user();
  if (item.coinValue > 0) player.addMoney(coinsOf(item));
  switch (item.kind) {
    case Kind::Coins: break;
    case Kind::PiggyBank:
      player.resetPiggyBank();
      player.PiggyBanLevelUp();
      break;
    case Kind::Bundle:
      player.addTip(item.items[0]);
      player.addHummer(item.items[1]);
      player.addRockey(item.items[2]);
      player.addBee(item.bees());
      player.unlockAllPromote();
      break;
    case Kind::Bees: player.addBee(item.bees()); break;
    case Kind::NoAds:
      player.removeAD = true;
      GameUser::Save();
      break;
  }
}

void grantCollectedSince(std::int64_t unixMillis) {
  for (const OrderObject& order : DataOrder::Instance().orders()) {
    const StoreItem* item = IAPManager::findItem(order.produceName);
    if (item && order.status == OrderObject::collected && order.collectedAt > unixMillis) {
      engine::log::info("Granting order {} again, which the restored record is from before", order.orderId);
      grantContents(*item);
    }
  }
}
