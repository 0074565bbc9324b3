#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "meta/shop/Goods.h"

/// What a final place in the race wins. Places count from 0; a negative one is no place at all.
struct RaceReward {
  static constexpr int boxKinds = 4;

  static constexpr Goods forPlace(int place) {
    constexpr std::array<Goods, boxKinds> boxed{{
        {.coins = 500, .hints = 5, .hammers = 3, .rockets = 2, .bees = 10},
        {.coins = 300, .hints = 3, .hammers = 2, .bees = 5},
        {.coins = 200, .hints = 2, .bees = 3},
        {.coins = 100, .hints = 2},
    }};
    if (const auto box = boxFor(place)) return boxed.at(*box);
    return {.coins = place == 5 || place == 6 ? 100 : 50};
  }

  /// The first five get theirs in a box; the fourth and the fifth in the same kind.
  static constexpr std::optional<int> boxFor(int place) {
    if (place < 0 || place >= 5) return std::nullopt;
    return std::min(place, boxKinds - 1);
  }

  static constexpr bool onPodium(int place) { return place >= 0 && place < 3; }
};
