#pragma once

/// One row of the gift-box table.
struct LevelGift {
  int index = 0;
  int level = 0;  ///< The number of levels won at which the box opens.
  int coin = 0;
  int hint = 0;
  int hummer = 0;
  int rocket = 0;
  int bee = 0;
  float point = 0;  ///< The brilliance factor of the levels that lead up to the box.
};
