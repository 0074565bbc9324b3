#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

/// Sells consumable products. Its fault switches are "store.init" and "store.purchase".
class AppStore {
 public:
  struct Product {
    std::string id;
    std::string title;
    float price = 0;  ///< US dollars.
  };
  struct Purchase {
    std::string productId;
    std::string receipt;  ///< Never the same for two purchases.
  };
  /// A purchase that is left pending is reported again at every start.
  enum class Processing { Complete, Pending };

  class Listener {
   public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual Processing ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, std::string_view reason) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~AppStore() = default;

  /// `listener` hears from the store for as long as `owner` lives.
  virtual void initialize(std::vector<Product> products, Listener& listener,
                          const engine::Tracked& owner) = 0;
  virtual bool availableToPurchase(std::string_view productId) const = 0;
  virtual void purchase(const std::string& productId) = 0;
};
