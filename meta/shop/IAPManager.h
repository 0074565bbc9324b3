#pragma once

#include "foundation/Singleton.h"
#include "meta/shop/StoreItem.h"
#include "services/AppStore.h"

namespace VelmoraGame {

/// The products on sale, in the shop's order. The world holds them, so that a test can play a release whose
/// products hold more or less than when an order was collected.
struct Catalogue {
  static std::vector<StoreItem> released();

  std::vector<StoreItem> items = released();
};

/// The game's link to the store. It turns "purchase_request" into a purchase, and a payment into an order
/// and "purchase_success". The goods are granted by the purchase result dialog.
class IAPManager : public Singleton<IAPManager>, public AppStore::Listener {
 public:
  static constexpr const char* Big_Bundle = "vantory_bundle_0001";
  static constexpr const char* Super_Bundle = "vantory_bundle_0002";
  static constexpr const char* Winner_Bundle = "vantory_bundle_0003";
  static constexpr const char* Huge_Bundle = "vantory_bundle_0004";
  static constexpr const char* Remove_Ads = "vantory_remove_ads";
  static constexpr const char* Small_Pack_of_Bees = "vantory_bees_0001";
  static constexpr const char* Large_Pack_of_Bees = "vantory_bees_0002";
  static constexpr const char* Huge_Pack_of_Bees = "vantory_bees_0003";
  static constexpr const char* XS_Coin_Pack = "vantory_0001";
  static constexpr const char* M_Coin_Pack = "vantory_0002";
  static constexpr const char* Piggy_Bank = "vantory_piggy";

  /// The catalogue, in the shop's order.
  static const std::vector<StoreItem>& storeData();
  /// Null for an id that is not in the catalogue.
  static const StoreItem* findItem(std::string_view productId);

  void Init() { InitializePurchasing(); }
  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }
  void BuyProductID(const std::string& productId);
  /// The store has been asked for that product and has not answered yet.
  bool isBuying(std::string_view productId) const { return buying_ == productId; }
  void RestorePurchases();
  int GetVipLevel() const;
  bool HasNoAdsProduct() const { return false; }

  void OnInitialized() override;
  void OnInitializeFailed(std::string_view reason) override;
  AppStore::Processing ProcessPurchase(const AppStore::Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, std::string_view reason) override;

 protected:
  void awake() override;

 private:
  bool initialized_ = false;
  std::string buying_;
};

}  // namespace VelmoraGame

using VelmoraGame::IAPManager;
