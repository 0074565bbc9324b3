/*
 * Keeps the list of purchases in memory and writes it as JSON under one name in the shared store.
 * An order enters as paid, is announced by its receipt, and on being collected gets the time, the
 * goods and a check value. `CreateOrder` leaves the saving to its caller, while `SetOrder` and
 * `collect` save by themselves. Lookups scan from the front, so the order logged first wins.
 */
#include "meta/shop/DataOrder.h"

#include "engine/device/SetAside.h"
#include "foundation/EventDefine.h"
#include "foundation/GameSaveData.h"
#include "foundation/GameUser.h"
#include "foundation/Storage.h"
#include "meta/shop/IAPManager.h"

namespace Driftwick {
namespace {

/// A product of earlier releases, which an old log may still hold.
struct RetiredProduct {
  std::string_view id;
  float price;
  // Stays false in the rows that leave it out, so only the four bundles count for the inks.
  bool unlocksInks = false;
};

constexpr RetiredProduct retiredProducts[] = {
    {"word_quillora_bundle_0001", 5.99f, true},
    {"word_quillora_bundle_0002", 12.99f, true},
    {"word_quillora_bundle_0003", 24.99f, true},
    {"word_quillora_bundle_0004", 49.99f, true},
    {"word_quillora_bees_0001", 1.99f},
    {"word_quillora_bees_0002", 9.99f},
    {"word_quillora_bees_0003", 39.99f},
    {"word_quillora_remove_ads", 2.99f},
    {"word_quillora_0001", 0.99f},
    {"word_quillora_0003", 4.99f},
    {"word_quillora_piggy", 2.99f},
};
constexpr int bundleInkIndex = 4;

// Gives a pointer into the range itself, or null when nothing matches. It is good only as long as
// that element stays where it is.
template <class Items, class Matches>
auto* firstWhere(Items& items, Matches matches) {
  const auto found = std::ranges::find_if(items, matches);
  return found == std::ranges::end(items) ? nullptr : &*found;
}

const RetiredProduct* retiredProductOf(const OrderObject& order) {
  return firstWhere(retiredProducts, [&](const auto& product) { return product.id == order.produceName; });
}

// The lambda holds a view, so the text of the id must outlive it; each use here is over within its
// own statement.
auto hasId(std::string_view orderId) {
  return [orderId](const OrderObject& order) { return order.orderId == orderId; };
}

/// Stricter than the usual reading of a record, which would take a damaged list for an empty one.
std::optional<std::vector<OrderObject>> parseOrders(std::string_view text) {
  // Text that does not parse, a missing `orderList` and a list that does not convert all give
  // nothing. A list that is there but empty gives an empty vector, so the caller can tell the two
  // apart.
  const auto parsed = json::Value::parse(text);
  const auto list = parsed ? parsed->member("orderList") : std::nullopt;
  std::vector<OrderObject> orders;
  if (!list || !json::get(*list, orders)) return std::nullopt;
  return orders;
}

/// What the check value of an order's goods covers.
struct NotedGoods {
  std::string orderId;
  std::string produceName;
  std::optional<Goods> granted;
  JSON_FIELDS(orderId, produceName, granted)
};

// The check is taken over the written JSON, so changing these fields or their form would make the
// values in existing logs stop matching. Status and time stay outside it and may change after the
// goods are noted.
std::string checkOfGranted(const OrderObject& order) {
  return Storage::checkValueOf(json::write(NotedGoods{order.orderId, order.produceName, order.granted}));
}

}  // namespace

// An order without noted goods fails at once, before a check value is worked out.
bool OrderObject::grantedAsNoted() const { return granted && grantedCheck == checkOfGranted(*this); }

void OrderObject::noteGranted(const Goods& goods) {
  // The goods go in first, because the check value is computed from the order as it then stands.
  granted = goods;
  grantedCheck = checkOfGranted(*this);
}

void DataOrder::InitData() {
  const std::string text = world().store.getString(SaveName);
  if (auto orders = parseOrders(text)) {
    datasave.orderList = std::move(*orders);
    return;
  }
  // Empty text is no damage, merely a log not yet written. Anything else has to be set aside
  // before the save below replaces it.
  if (!text.empty()) {
    const std::string kept = engine::setAsideText(world().store, UnreadableName, text);
    engine::log::warn("The order log is unreadable; it is kept as {}", kept);
  }
  datasave = {};
  Save();
}

bool DataOrder::Save() {
  world().store.setString(SaveName, json::write(datasave));
  return world().store.flush();
}

const OrderObject* DataOrder::CreateOrder(const std::string& orderId, const std::string& produceName) {
  // A repeated receipt leaves the existing order as it is, collected or not.
  if (GetByOrderId(orderId)) return nullptr;
  datasave.orderList.push_back({orderId, produceName, OrderObject::paid});
  return &datasave.orderList.back();
}

const OrderObject* DataOrder::GetByOrderId(std::string_view orderId) const {
  return firstWhere(datasave.orderList, hasId(orderId));
}

const OrderObject* DataOrder::uncollected(std::string_view produceName) const {
  return firstWhere(datasave.orderList, [produceName](const OrderObject& order) {
    return order.status == OrderObject::paid && order.produceName == produceName;
  });
}

// An unknown id changes no order, though the store is saved all the same.
void DataOrder::SetOrder(std::string_view orderId, int status) {
  if (OrderObject* order = firstWhere(datasave.orderList, hasId(orderId))) {
    order->status = status;
    if (status == OrderObject::collected) order->collectedAt = world().clock.unixMillis();
  }
  Save();
}

void DataOrder::collect(std::string_view orderId, const Goods& granted) {
  // The goods are noted before the status changes, so that the one save in `SetOrder` carries
  // both.
  if (OrderObject* order = firstWhere(datasave.orderList, hasId(orderId))) order->noteGranted(granted);
  SetOrder(orderId, OrderObject::collected);
}

// A product bought and collected twice is listed twice.
std::vector<std::string> DataOrder::GetUserProducts() const {
  std::vector<std::string> products;
  for (const OrderObject& order : datasave.orderList)
    if (order.status == OrderObject::collected) products.push_back(order.produceName);
  return products;
}

void DataOrder::CheckOrders() {
  engine::log::info("CheckOrders{}", datasave.orderList.size());
  // The status is ignored: a bundle that is paid and not yet collected sets the index as well.
  for (const OrderObject& order : datasave.orderList)
    if (const auto* product = retiredProductOf(order); product && product->unlocksInks)
      user().inkUnlockIndex = bundleInkIndex;

  const auto isPaid = [](const OrderObject& order) { return order.status == OrderObject::paid; };
  // An order of an unknown product is never collected, and must not keep those behind it waiting.
  const OrderObject* order = firstWhere(datasave.orderList, [isPaid](const OrderObject& candidate) {
    return isPaid(candidate) && IAPManager::findItem(candidate.produceName);
  });
  // Suppose three paid orders, of an unknown product and two known ones. The second is announced,
  // the third waits for a later call, and the first has its turn once no known one is left.
  if (!order) order = firstWhere(datasave.orderList, isPaid);
  if (order) world().messenger.broadcast<std::string>(EventDefine::PURCHASE_SUCCESS, order->orderId);
}

float DataOrder::calculatePhurchase() const {
  float total = 0;
  for (const OrderObject& order : datasave.orderList)
    if (const auto* product = retiredProductOf(order)) total += product->price;
  return total;
}

}  // namespace Driftwick
