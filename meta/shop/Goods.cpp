/*
 * Does the arithmetic on goods by walking one table, whose rows point to the members where `Goods`
 * and the player record keep each kind. A kind without a row would be passed over by every
 * function here.
 */
#include "meta/shop/Goods.h"

#include "foundation/GameUser.h"
#include "foundation/Saturating.h"

namespace Driftwick {
namespace {

constexpr GoodsKind kinds[] = {
    {&Goods::coins, &GameUser::GameMoney, &GameUser::coinGiftNum, "coins"},
    {&Goods::hints, &GameUser::promoteTip, &GameUser::hintGiftNum, "hints"},
    {&Goods::hammers, &GameUser::promoteHummer, &GameUser::hammerGiftNum, "hammers"},
    {&Goods::rockets, &GameUser::promoteRocket, &GameUser::rocketGiftNum, "rockets"},
    {&Goods::bees, &GameUser::promotebEE, &GameUser::beeGiftNum, "bees"},
};

}  // namespace

std::span<const GoodsKind> goodsKinds() { return kinds; }

Goods& Goods::operator+=(const Goods& more) {
  for (const GoodsKind& kind : kinds) addSaturating(this->*kind.count, more.*kind.count);
  return *this;
}

// One lesser kind is enough: 5 coins and no hints lack something against 3 coins and 1 hint.
bool Goods::lacksAnyOf(const Goods& other) const {
  return std::ranges::any_of(kinds,
                             [&](const GoodsKind& kind) { return this->*kind.count < other.*kind.count; });
}

Goods Goods::within(const Goods& most) const {
  Goods bounded;
  // The inner maximum keeps the upper bound from falling below 0, which `std::clamp` does not
  // allow. A count of 7 becomes 5 under a bound of 5, and 0 under a bound of -2.
  for (const GoodsKind& kind : kinds)
    bounded.*kind.count = std::clamp(this->*kind.count, 0, std::max(most.*kind.count, 0));
  return bounded;
}

Goods goodsOf(const GameUser& record) {
  Goods goods;
  for (const GoodsKind& kind : kinds) goods.*kind.count = record.*kind.held;
  return goods;
}

void addTo(GameUser& record, const Goods& goods) {
  for (const GoodsKind& kind : kinds) addSaturating(record.*kind.held, goods.*kind.count);
}

void addPrizeTo(GameUser& record, const Goods& goods) {
  for (const GoodsKind& kind : kinds) addSaturating(record.*kind.racePrize, goods.*kind.count);
}

}  // namespace Driftwick
