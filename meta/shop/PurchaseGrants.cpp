#include "meta/shop/PurchaseGrants.h"

#include "foundation/GameUser.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"

using Kind = StoreItem::Kind;

namespace {

void putInRecord(const StoreItem& item, const Goods& goods) {
  GameUser& player = user();
  if (goods.coins > 0) player.addMoney(goods.coins);
  if (goods.hints > 0) player.addTip(goods.hints);
  if (goods.hammers > 0) player.addHummer(goods.hammers);
  if (goods.rockets > 0) player.addRockey(goods.rockets);
  if (goods.bees > 0) player.addBee(goods.bees);
  if (item.kind == Kind::Bundle) player.unlockAllPromote();
  if (item.kind == Kind::NoAds) player.removeAD = true;
}

void listAsHeld(const std::string& orderId) {
  GameUser& player = user();
  if (!player.grantedOrders) player.grantedOrders.emplace();
  if (std::ranges::find(*player.grantedOrders, orderId) == player.grantedOrders->end())
    player.grantedOrders->push_back(orderId);
  GameUser::Save();
}

bool lists(const GameUser& record, const OrderObject& order) {
  return record.grantedOrders &&
         std::ranges::find(*record.grantedOrders, order.orderId) != record.grantedOrders->end();
}

bool holds(const GameUser& record, const OrderObject& order, std::optional<std::int64_t> savedAt) {
  if (record.grantedOrders) return lists(record, order);
  return order.collectedAt <= savedAt.value_or(0);
}

/// What the product paid when the order was bought, as far as the log shows: a product paid the same then,
/// and a bank its capacity, which its first purchase raised. A release that gives a product less must keep
/// the old figures here, or the orders collected before it would be cut.
Goods dueAsLogged(const OrderObject& order, const StoreItem& item) {
  Goods goods = contentsOf(item);
  if (item.kind == Kind::PiggyBank) {
    const auto& log = DataOrder::Instance().orders();
    const bool first = std::ranges::none_of(log, [&](const OrderObject& earlier) {
      return &earlier < &order && earlier.produceName == order.produceName;
    });
    goods.coins = first ? GameUser::firstPiggyBankCapacity : GameUser::upgradedPiggyBankCapacity;
  }
  return goods;
}

/// What collecting the order paid: the goods as it noted them, the product as it was then. The log has no
/// check value, so a figure that fails the order's own, or an order of an earlier release, is taken only
/// within what the log shows the product paid, which is never more than it did.
Goods paidBy(const OrderObject& order, const StoreItem& item) {
  if (order.grantedAsNoted()) return *order.granted;
  const Goods due = dueAsLogged(order, item);
  return order.granted ? order.granted->within(due) : due;
}

void grantInto(GameUser& record, const std::vector<MissingOrder>& missing) {
  for (const auto& [order, item, pays] : missing) {
    addTo(record, pays);
    if (item->kind == Kind::NoAds) record.removeAD = true;
  }
}

}  // namespace

int coinsOf(const StoreItem& item) {
  return item.kind == Kind::PiggyBank ? user().piggyBankMoney : item.coinValue;
}

Goods contentsOf(const StoreItem& item) {
  Goods goods{.coins = coinsOf(item), .bees = item.bees()};
  if (item.kind == Kind::Bundle)
    std::tie(goods.hints, goods.hammers, goods.rockets) =
        std::tie(item.items[0], item.items[1], item.items[2]);
  return goods;
}

Goods grantContents(const StoreItem& item, const std::string& orderId) {
  const Goods goods = contentsOf(item);
  putInRecord(item, goods);
  if (item.kind == Kind::PiggyBank) {
    user().resetPiggyBank();
    user().PiggyBanLevelUp();
  }
  listAsHeld(orderId);
  return goods;
}

std::vector<MissingOrder> ordersMissingFrom(const GameUser& record, const GameUser& device,
                                            std::optional<std::int64_t> savedAt) {
  std::vector<MissingOrder> missing;
  const DataOrder& log = DataOrder::Instance();
  for (const OrderObject& order : log.orders()) {
    const StoreItem* item = IAPManager::findItem(order.produceName);
    // A receipt is one purchase: a copy of its order further down the log is no other.
    const bool first = log.GetByOrderId(order.orderId) == &order;
    const bool collectedHere = lists(device, order) || order.grantedAsNoted();
    if (first && order.status == OrderObject::collected && item && collectedHere &&
        !holds(record, order, savedAt))
      missing.push_back({&order, item, paidBy(order, *item)});
  }
  return missing;
}

GameUser afterGrantingMissingOrders(GameUser restored, std::optional<std::int64_t> savedAt) {
  grantInto(restored, ordersMissingFrom(restored, user(), savedAt));
  return restored;
}

void grantMissingOrders(const GameUser& device, std::optional<std::int64_t> savedAt) {
  GameUser& player = user();
  const auto missing = ordersMissingFrom(player, device, savedAt);
  const auto isMissing = [&](const OrderObject& order) {
    return std::ranges::find(missing, &order, &MissingOrder::order) != missing.end();
  };
  if (!player.grantedOrders) {
    player.grantedOrders.emplace();
    for (const OrderObject& order : DataOrder::Instance().orders())
      if (order.status == OrderObject::collected && !isMissing(order))
        player.grantedOrders->push_back(order.orderId);
  }
  grantInto(player, missing);
  for (const auto& [order, item, pays] : missing) {
    engine::log::info("Granting order {} again, which the restored record does not hold", order->orderId);
    if (item->kind == Kind::Bundle) player.unlockAllPromote();
    // What the bank held then is paid above; the bank as it was backed up stays, upgraded as bought.
    if (item->kind == Kind::PiggyBank && player.piggyBankLevel < GameUser::upgradedPiggyBankLevel)
      player.PiggyBanLevelUp();
    listAsHeld(order->orderId);
  }
  GameUser::Save();
}
