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

/// The orders that this device collected and a restored record does not hold, in the order of the log. The
/// log has no check value, so an order was collected here only if the device's record lists it, or its goods
/// pass their check, as where that record was refused and began again. A record of an earlier release does
/// not list its orders: it is taken to hold those collected before the moment at which it was backed up (Unix
/// milliseconds), the only hint there is, and none of them when that is unknown too.
std::vector<MissingOrder> ordersMissingFrom(const GameUser& record, const GameUser& device,
                                            std::optional<std::int64_t> savedAt);
/// The restored record as `grantMissingOrders` leaves it, for what it holds of value, while the player record
/// is still the device's.
GameUser afterGrantingMissingOrders(GameUser restored, std::optional<std::int64_t> savedAt);
/// Grants the orders missing from the player record, which a restore has just replaced, again, and saves it
/// listing every order that it then holds.
void grantMissingOrders(const GameUser& device, std::optional<std::int64_t> savedAt);
