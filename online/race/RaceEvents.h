#pragma once

#include <string_view>

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"

/// Reports something that happened on a race screen, with the player's standing.
inline void sendRaceEvent(std::string_view name) {
  TAEvent::SendEvent(name, {{"game_id", gameId()},
                            {"cur_quote_levels_process", quoteGameId()},
                            {"spell_brilliance", levelId(user().spellScore)},
                            {"spell_rank", user().spellIndex}});
}
