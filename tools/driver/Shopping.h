/*
 * Call askFor, pay and collect in that order, because each brings up what the next one taps.
 */
#pragma once

#include "tools/driver/Driver.h"

// The three steps of a purchase, through the pointer.

inline void askFor(Driver& game, const std::string& product) {
  if (!game.shows("shopDialog")) game.tap("top/shop");
  game.wait(0.6f);
  const auto priceShows = [&] { return game.canTap(product + "/buy"); };
  // Scrolls at most 100 times; the tap below then waits for the button in any case.
  for (int turns = 0; turns < 100 && !priceShows(); ++turns) {
    game.turnWheel(world().screenSize() / 2.f, -1);
    game.wait(0.3f);
  }
  game.tap(product + "/buy");
}

inline void pay(Driver& game) {
  game.tap("sheet/buy");
  game.waitFor("payResult");
}

inline void collect(Driver& game) {
  game.tap("payResult/collect");
  game.waitUntilGone("payResult");
}
