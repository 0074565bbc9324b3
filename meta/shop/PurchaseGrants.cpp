#include "meta/shop/PurchaseGrants.h"

#include "foundation/GameUser.h"
#include "foundation/Saturating.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"

using Kind = StoreItem::Kind;

namespace {

constexpr int piggyBankUpgraded = 2;
/// A bank is sold only when full: its first holds this much, and every later one the upgraded capacity.
constexpr int firstPiggyBankCapacity = 1450;
constexpr int upgradedPiggyBankCapacity = 2000;

/// Where the record keeps each kind of goods.
constexpr std::pair<int Goods::*, int GameUser::*> goodsFields[] = {
    {&Goods::coins, &GameUser::GameMoney},       {&Goods::hints, &GameUser::promoteTip},
    {&Goods::hammers, &GameUser::promoteHummer}, {&Goods::rockets, &GameUser::promoteRocket},
    {&Goods::bees, &GameUser::promotebEE},
};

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

bool holds(const GameUser& record, const OrderObject& order, std::optional<std::int64_t> savedAt) {
  if (record.grantedOrders)
    return std::ranges::find(*record.grantedOrders, order.orderId) != record.grantedOrders->end();
  return order.collectedAt <= savedAt.value_or(0);
}

/// Orders of earlier releases did not note their goods, but a product paid the same then, and a bank its
/// capacity, which its first purchase raised.
Goods grantedBy(const OrderObject& order, const StoreItem& item) {
  if (order.granted) return *order.granted;
  Goods goods = contentsOf(item);
  if (item.kind == Kind::PiggyBank) {
    const auto& log = DataOrder::Instance().orders();
    const bool first = std::ranges::none_of(log, [&](const OrderObject& earlier) {
      return &earlier < &order && earlier.produceName == order.produceName;
    });
    goods.coins = first ? firstPiggyBankCapacity : upgradedPiggyBankCapacity;
  }
  return goods;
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

Goods goodsOf(const GameUser& record) {
  Goods goods;
  for (const auto& [kind, field] : goodsFields) goods.*kind = record.*field;
  return goods;
}

std::vector<const OrderObject*> ordersMissingFrom(const GameUser& record,
                                                  std::optional<std::int64_t> savedAt) {
  std::vector<const OrderObject*> missing;
  for (const OrderObject& order : DataOrder::Instance().orders())
    if (order.status == OrderObject::collected && IAPManager::findItem(order.produceName) &&
        !holds(record, order, savedAt))
      missing.push_back(&order);
  return missing;
}

Goods goodsOf(const std::vector<const OrderObject*>& orders) {
  Goods all;
  for (const OrderObject* order : orders) all += grantedBy(*order, *IAPManager::findItem(order->produceName));
  return all;
}

GameUser afterGrantingMissingOrders(GameUser restored, std::optional<std::int64_t> savedAt) {
  const auto missing = ordersMissingFrom(restored, savedAt);
  const Goods granted = goodsOf(missing);
  for (const auto& [kind, field] : goodsFields) addSaturating(restored.*field, granted.*kind);
  // Of the goods that are not counted, only ad removal is of worth to the player.
  for (const OrderObject* order : missing)
    if (IAPManager::findItem(order->produceName)->kind == Kind::NoAds) restored.removeAD = true;
  return restored;
}

void grantMissingOrders(std::optional<std::int64_t> savedAt) {
  const auto missing = ordersMissingFrom(user(), savedAt);
  if (!user().grantedOrders) {
    user().grantedOrders.emplace();
    for (const OrderObject& order : DataOrder::Instance().orders())
      if (order.status == OrderObject::collected && std::ranges::find(missing, &order) == missing.end())
        user().grantedOrders->push_back(order.orderId);
  }
  for (const OrderObject* order : missing) {
    engine::log::info("Granting order {} again, which the restored record does not hold", order->orderId);
    const StoreItem& item = *IAPManager::findItem(order->produceName);
    putInRecord(item, grantedBy(*order, item));
    // What the bank held then is paid above; the bank as it was backed up stays, upgraded as bought.
    if (item.kind == Kind::PiggyBank && user().piggyBankLevel < piggyBankUpgraded) user().PiggyBanLevelUp();
    listAsHeld(order->orderId);
  }
  GameUser::Save();
}
