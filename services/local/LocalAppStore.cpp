#include "services/local/LocalAppStore.h"

#include <random>

#include "engine/Engine.h"
#include "services/Faults.h"
#include "services/JsonFile.h"
#include "services/Sheets.h"

using engine::world;

void LocalAppStore::initialize(std::vector<Product> products, Listener& listener,
                               const engine::Tracked& owner) {
  listener_ = &listener;
  owner_ = &owner;
  products_ = std::move(products);
  faults().answer(
      "store.init", owner, [this] { open(); },
      [this] { listener_->OnInitializeFailed("PurchasingUnavailable"); });
}

void LocalAppStore::open() {
  ledger_ = readOwnJsonFile<Ledger>(file_).value_or(Ledger{});
  listener_->OnInitialized();
  for (const auto& [receipt, productId] : ledger_.unconfirmed) deliver({productId, receipt});
}

void LocalAppStore::purchase(const std::string& productId) {
  const Product* product = find(productId);
  if (!product || !owner_ || std::exchange(asking_, true)) return;

  const Sheets::Question question{
      .title = product->title,
      .text = fmt::format("$ {:.2f}\nTest purchase: no money is charged", product->price),
      .choices = {"Buy", "Cancel"},
      .picture = "art/icon/coins"};
  engine::service<Sheets>().ask(question, *owner_, [this, productId](const Sheets::Answer& answer) {
    asking_ = false;
    if (answer.choice != 0) return listener_->OnPurchaseFailed(productId, "UserCancelled");
    charge(productId);
  });
}

void LocalAppStore::charge(const std::string& productId) {
  switch (faults().modeOf("store.purchase")) {
    case Faults::Mode::Hang: return;
    case Faults::Mode::Fail: return listener_->OnPurchaseFailed(productId, "PaymentDeclined");
    case Faults::Mode::Ok: break;
  }
  // A receipt names one purchase among those of every device, as a restore tells the orders that a record
  // holds by their receipts: the time keeps them apart even if the ledger, and its count, has been lost, and
  // a random part keeps apart two devices whose clocks and counts agree.
  const std::string receipt =
      fmt::format("TEST-{}-{}-{:08x}", world().clock.unixMillis(), ++ledger_.sales, std::random_device{}());
  ledger_.unconfirmed[receipt] = productId;
  if (saveLedger()) return deliver({productId, receipt});
  ledger_.unconfirmed.erase(receipt);
  listener_->OnPurchaseFailed(productId, "Unknown");
}

void LocalAppStore::deliver(Purchase purchase) {
  world().post(*owner_, [this, purchase] {
    if (listener_->ProcessPurchase(purchase) != Processing::Complete) return;
    ledger_.unconfirmed.erase(purchase.receipt);
    saveLedger();
  });
}

const AppStore::Product* LocalAppStore::find(std::string_view productId) const {
  const auto found = std::ranges::find(products_, productId, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

bool LocalAppStore::saveLedger() const { return writeJsonFile(file_, ledger_); }
