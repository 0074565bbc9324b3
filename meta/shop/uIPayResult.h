#pragma once

#include "meta/shop/StoreItem.h"
#include "shell/StackedDialog.h"

namespace Driftwick {
struct OrderObject;
}

/// Shows what a paid order holds, and grants it on Collect: the only place where a purchase becomes goods.
class uIPayResult : public StackedDialog {
 public:
  uIPayResult() : StackedDialog("uIPayResult") {}

  Button* btnCalm = nullptr;
  Text* Title = nullptr;
  Node* CoinObj = nullptr;
  Node* BeeObj = nullptr;
  Node* ProductObj = nullptr;
  Node* AdsObj = nullptr;
  Node* unknownObj = nullptr;  ///< For a product that is not in the catalogue.
  Text* coninCoinText = nullptr;
  Text* BeeText = nullptr;
  std::vector<Text*> bundleTexts;  ///< Coins, hints, hammers, rockets and bees.
  Node* BundleCoinPos = nullptr;
  Node* PackCoinPos = nullptr;
  /// Both have the trigger "Collect".
  Animator* BundleAni = nullptr;
  Animator* CoinAni = nullptr;

  bool canClick = true;
  std::string storeItemName;
  std::string orderId;  ///< Empty when the product is not in the catalogue.

  void SetData(const Driftwick::OrderObject& order, const std::string& productName);
  /// Collect.
  void btnCloseShow();

 protected:
  void start() override;
  void BeforeShow() override;
  void BeforeClose() override;

 private:
  void showContents(const StoreItem& item);
  void celebrate(const StoreItem& item);
};
