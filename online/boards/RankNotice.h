#pragma once

#include "online/boards/LeadBoardData.h"

/// The notice of a rise on a monthly board. It waits in the player record for the level in which
/// `UISideBubbleTip` is to show it. Nothing here saves the record.
namespace RankNotice {

/// In place of a place that is not known, or of a tag or level when there is no notice.
inline constexpr int none = -1;

/// The player's places at the last two checks of one board.
struct Places {
  int& last;
  int& target;
};
Places placesOn(BoardScope scope);

/// Notes the place, and prepares a notice if it is the month's first or better than the one before.
void recordPlace(BoardScope scope, int place);
bool pendingFor(BoardScope scope);
void drop();
void resetForNewMonth();

}  // namespace RankNotice
