#pragma once

#include "foundation/Engine.h"

/// The pig's pictures, for the two test groups.
struct PiggySprites {
  Sprite a;
  Sprite b;
  Sprite aFull;
  Sprite bFull;

  const Sprite& pick(bool full) const;
};

/// What a pig shows of `GameUser::piggyBankShown`: "FULL", or the coins after three blanks.
std::string piggyBankLabel(std::optional<int> coins);

/// Seconds for which the full bank is still on sale, never more than the sale lasts; 0 once that is over.
int piggySaleSecondsLeft();
/// The sale is over and the full bank is to be emptied. Never while the player is paying for it, or has paid
/// and not yet collected.
bool piggySaleLapsed();
/// Refreshes the pig of the home screen or of the classic game, whichever shows.
void refreshPiggyWidgets();
