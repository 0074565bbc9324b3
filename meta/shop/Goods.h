#pragma once

#include "engine/device/Json.h"

namespace Driftwick {

/// What a purchase puts into the player record, or what the record holds of those kinds.
struct Goods {
  int coins = 0;
  int hints = 0;
  int hammers = 0;
  int rockets = 0;
  int bees = 0;
  JSON_FIELDS(coins, hints, hammers, rockets, bees)

  Goods& operator+=(const Goods& more);
  /// Whether there is less of any kind here than there.
  bool lacksAnyOf(const Goods& other) const;
};

}  // namespace Driftwick

using Driftwick::Goods;
