#pragma once

#include <filesystem>

#include "engine/device/Json.h"
#include "services/AppStore.h"

/// A store that charges nothing. It asks on a sheet, and keeps each purchase in its ledger until the game
/// has confirmed it.
class LocalAppStore final : public AppStore {
 public:
  explicit LocalAppStore(std::filesystem::path ledgerFile) : file_(std::move(ledgerFile)) {}

  void initialize(std::vector<Product> products, Listener& listener, const engine::Tracked& owner) override;
  bool availableToPurchase(std::string_view productId) const override { return find(productId) != nullptr; }
  void purchase(const std::string& productId) override;

 private:
  struct Ledger {
    int sales = 0;
    std::map<std::string, std::string> unconfirmed;  ///< Product ids by receipt.
    JSON_FIELDS(sales, unconfirmed)
  };

  const Product* find(std::string_view productId) const;
  void open();
  void charge(const std::string& productId);
  void deliver(Purchase purchase);
  bool saveLedger() const;

  std::filesystem::path file_;
  Ledger ledger_;
  std::vector<Product> products_;
  Listener* listener_ = nullptr;
  engine::Handle<const engine::Tracked> owner_;
  bool asking_ = false;
};
