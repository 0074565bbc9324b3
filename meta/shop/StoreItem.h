#pragma once

#include <string>
#include <vector>

#include "foundation/EventDefine.h"

namespace Driftwick {

/// One product of the catalogue.
struct StoreItem {
  enum class Kind { Bundle, Bees, Coins, NoAds, PiggyBank };

  std::string storeId;
  Define::StoreItemType itemType = Define::StoreItemType::COINS;
  int coinValue = 0;
  float price = 0;  ///< US dollars.
  bool removeAds = false;
  /// A bundle's hints, hammers, rockets and bees; a bee pack's bees.
  std::vector<int> items;
  Kind kind = Kind::Coins;
  std::string title;

  int bees() const { return items.empty() ? 0 : items.back(); }
  /// A bundle's coins, then its `items`.
  std::vector<int> bundleContents() const {
    std::vector<int> contents{coinValue};
    contents.insert(contents.end(), items.begin(), items.end());
    return contents;
  }
};

}  // namespace Driftwick

using Driftwick::StoreItem;
