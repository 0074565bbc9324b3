#pragma once

#include "meta/shop/StoreItem.h"

/// Tells every analytics service of a paid product.
void reportSale(const StoreItem& item);
/// Reports whether the player shops from within a classic level; if so, also refreshes its boosters.
void reportPurchasePlace();
