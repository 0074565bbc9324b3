#pragma once

// All that game code needs in order to report:
//
//     TAEvent::SendEvent("coin_get", {{"game_id", gameId()}, {"item_get_num", 40}});
//     TAEvent::SendUserProps(TAEventType::ADD, "booster_count", 1);
//     GAEvent::Instance().SendCustom(GAEvent::FROM_ITEM_Tip);
//     FirebaseEvent::Instance().OnEvent("fa_contact", {{"btn_contact", "click"}});
//     sendAttribution("af_contact", {{"btn_contact", "click"}});

#include "foundation/analytics/FirebaseEvent.h"
#include "foundation/analytics/GAEvent.h"
#include "foundation/analytics/TAEvent.h"

/// "n000012" for the level with the index 12.
std::string levelId(int index);
/// The id of the player's next new classic level.
std::string gameId();
/// The id of the player's next new quote level.
std::string quoteGameId();
/// Both, as an event's properties.
Properties progressIds();

void sendAttribution(std::string_view event, const Properties& values = {});
/// The same values to attribution and, once that is ready, to app analytics.
void sendToBoth(std::string_view attributionEvent, std::string_view appEvent, const Properties& values);
/// An attribution event and a direct app event of the same name, both without values.
void sendMilestone(std::string_view event);
