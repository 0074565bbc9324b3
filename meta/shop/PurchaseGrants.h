#pragma once

#include <cstdint>

#include "meta/shop/StoreItem.h"

/// The coins that the product pays now: the piggy bank pays what it holds.
int coinsOf(const StoreItem& item);
/// Puts what the product holds into the player record, and saves the record.
void grantContents(const StoreItem& item);
/// Grants again what the orders collected after that moment (Unix milliseconds) held, for a record from
/// before them. Orders collected by releases that did not note the moment count as earlier.
void grantCollectedSince(std::int64_t unixMillis);
