#include "meta/shop/Goods.h"

#include "foundation/Saturating.h"

namespace Driftwick {
namespace {

constexpr int Goods::*kinds[] = {&Goods::coins, &Goods::hints, &Goods::hammers, &Goods::rockets,
                                 &Goods::bees};

}  // namespace

Goods& Goods::operator+=(const Goods& more) {
  for (int Goods::*kind : kinds) addSaturating(this->*kind, more.*kind);
  return *this;
}

bool Goods::lacksAnyOf(const Goods& other) const {
  return std::ranges::any_of(kinds, [&](int Goods::*kind) { return this->*kind < other.*kind; });
}

}  // namespace Driftwick
