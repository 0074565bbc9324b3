#pragma once

#include <span>
#include <string_view>

#include "engine/device/Json.h"

class GameUser;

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
  /// Each kind no larger than `most` has of it, and none below nothing.
  Goods within(const Goods& most) const;
};

/// A kind of goods: where `Goods` and the player record keep it, and what a figure of it is called.
struct GoodsKind {
  int Goods::*count;
  int GameUser::*held;
  /// Where the record keeps a race prize of it that is not yet collected.
  int GameUser::*racePrize;
  std::string_view name;
};

/// Every kind, in the order in which the game shows them.
std::span<const GoodsKind> goodsKinds();
/// What the record holds of each kind.
Goods goodsOf(const GameUser& record);
/// Adds to what the record holds; each kind stops at the end of its range.
void addTo(GameUser& record, const Goods& goods);
/// Adds to the race prize that the record holds until it is collected, as `addTo` does.
void addPrizeTo(GameUser& record, const Goods& goods);

}  // namespace Driftwick

using Driftwick::Goods;
