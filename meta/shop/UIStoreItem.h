#pragma once

#include "foundation/Engine.h"
#include "meta/shop/StoreItem.h"

/// One row of the shop.
class UIStoreItem : public Component {
 public:
  Button* btnBuy = nullptr;
  const StoreItem* data = nullptr;
  Image* res = nullptr;
  Text* uiPrice = nullptr;
  Text* uiNum = nullptr;  ///< Not on a bundle's row.
  Text* Title = nullptr;  ///< Only on the rows of bundles and bee packs.
  /// The amounts in a bundle's five content cells.
  std::vector<Text*> ptoductText;

  /// The name of the row's template in `world().templates`; empty for a kind that the shop does not list.
  static std::string_view templateOf(StoreItem::Kind kind);
  static UIStoreItem& Create(Node& parent, const StoreItem& item);
  void SetData(const StoreItem& item);
  void OnBuyClick();
};
