#pragma once

#include <algorithm>
#include <array>
#include <optional>

/// What a final place in the race wins. Places count from 0; a negative one is no place at all.
struct RaceReward {
  int rockets = 0;
  int hammers = 0;
  int hints = 0;
  int bees = 0;
  int coins = 0;

  static constexpr int boxKinds = 4;

  static constexpr RaceReward forPlace(int place) {
    constexpr std::array<RaceReward, boxKinds> boxed{
        {{2, 3, 5, 10, 500}, {0, 2, 3, 5, 300}, {0, 0, 2, 3, 200}, {0, 0, 2, 0, 100}}};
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
