#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meta/shop/Goods.h"
#include "meta/shop/StoreItem.h"

class GameUser;
namespace Driftwick {
struct OrderObject;
}

/// The coins that the product pays now: the piggy bank pays what it holds.
int coinsOf(const StoreItem& item);
/// What the product puts into the player record now.
Goods contentsOf(const StoreItem& item);
/// Puts what the product holds into the player record, notes there that it holds the order's goods, and
/// saves the record. Returns what it granted.
Goods grantContents(const StoreItem& item, const std::string& orderId);

/// A collected order of this device whose goods a restored record does not hold, and what granting it again
/// pays.
struct MissingOrder {
  const Driftwick::OrderObject* order;
  const StoreItem* item;
  Goods pays;
};

/// The orders missing from a restored record, in the order of the log. A record of an earlier release does
/// not list its orders: it is taken to hold those collected before the moment at which it was backed up (Unix
/// milliseconds), the only hint there is, and none of them when that is unknown too.
std::vector<MissingOrder> ordersMissingFrom(const GameUser& record, std::optional<std::int64_t> savedAt);
/// The restored record as `grantMissingOrders` leaves it, for what it holds of value.
GameUser afterGrantingMissingOrders(GameUser restored, std::optional<std::int64_t> savedAt);
/// Grants the orders missing from the player record again, and saves it listing every order that it then
/// holds.
void grantMissingOrders(std::optional<std::int64_t> savedAt);
