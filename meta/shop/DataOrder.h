#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/Json.h"
#include "foundation/Singleton.h"
#include "meta/shop/Goods.h"

namespace Driftwick {

/// One paid purchase.
struct OrderObject {
  static constexpr int paid = 2;
  static constexpr int collected = 3;

  std::string orderId;      ///< The store's receipt.
  std::string produceName;  ///< The product's id.
  int status = paid;
  /// Unix milliseconds; 0 while paid, and for orders that earlier releases collected.
  std::int64_t collectedAt = 0;
  /// What collecting it put into the player record; unknown for orders that earlier releases collected.
  std::optional<Goods> granted;
  /// The check value of the receipt, the product and `granted`, noted as it is collected. The log has none of
  /// its own, so that only `granted` as noted here tells what the product paid as it was when bought: a bank,
  /// what it held then. Empty for orders that earlier releases collected.
  std::string grantedCheck;
  JSON_FIELDS(orderId, produceName, status, collectedAt, granted, grantedCheck)

  /// Whether `granted` is as the game noted it.
  bool grantedAsNoted() const;
  /// Notes the goods, with their check value.
  void noteGranted(const Goods& goods);
};

/// The order log: the game's only memory of purchases, from the payment on. Orders are never removed. A
/// pointer to one holds until the next is created.
class DataOrder : public Singleton<DataOrder> {
 public:
  static constexpr const char* SaveName = "DataOrderSave";
  /// Where a log that cannot be read is kept, or beside it when that is taken (see `engine::setAsideText`).
  static constexpr const char* UnreadableName = "DataOrderSave_unreadable";

  /// Loaded from the start, so that nothing can write an empty log over the stored one.
  DataOrder() { InitData(); }

  void Init() { InitData(); }
  /// Adds a paid order; null when there is one with that id already. Does not save.
  const OrderObject* CreateOrder(const std::string& orderId, const std::string& produceName);
  const OrderObject* GetByOrderId(std::string_view orderId) const;
  /// The first order of that product which is paid and not collected.
  const OrderObject* uncollected(std::string_view produceName) const;
  /// Notes the moment at which the order is collected.
  void SetOrder(std::string_view orderId, int status);
  /// Marks the order collected with the goods that it granted, and writes the store out.
  void collect(std::string_view orderId, const Goods& granted);
  const std::vector<OrderObject>& orders() const { return datasave.orderList; }
  /// The product of every collected order.
  std::vector<std::string> GetUserProducts() const;
  /// Announces the first order that is still to be collected.
  void CheckOrders();
  /// US dollars spent on the products of earlier releases.
  float calculatePhurchase() const;
  /// Writes the store out, with whatever else has changed in it. True when that reached the disk.
  bool Save();

 private:
  struct DataOrderSave {
    std::vector<OrderObject> orderList;
    JSON_FIELDS(orderList)
  };

  void InitData();

  DataOrderSave datasave;
};

}  // namespace Driftwick

using Driftwick::DataOrder;
using Driftwick::OrderObject;
