#pragma once

#include <vector>

/// A row of the gift-box table. Only one of its rewards is granted.
struct LevelGift {
  int index = 0;
  int level = 0;  ///< The progress at which the box opens.
  int coin = 0;
  int hint = 0;
  int hummer = 0;
  int rocket = 0;
  int bee = 0;
  float point = 0;  ///< Brilliance per word in the levels that lead up to it.
};

/// The table, by ascending level. The root controller fills it at boot, and the level pass reads it.
std::vector<LevelGift>& levelGifts();
