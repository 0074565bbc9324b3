#include "foundation/Analytics.h"

#include "foundation/GameUser.h"
#include "services/Analytics.h"

std::string levelId(int index) { return fmt::format("n{:06}", index); }
std::string gameId() { return levelId(user().levelProcress); }
std::string quoteGameId() { return levelId(user().quoteLevelProcess); }
Properties progressIds() { return {{"cur_quote_levels_process", quoteGameId()}, {"game_id", gameId()}}; }

void sendAttribution(std::string_view event, const Properties& values) {
  service<Attribution>().sendEvent(event, values);
}

void sendToBoth(std::string_view attributionEvent, std::string_view appEvent, const Properties& values) {
  sendAttribution(attributionEvent, values);
  FirebaseEvent::Instance().OnEvent(appEvent, values);
}

void sendMilestone(std::string_view event) {
  sendAttribution(event);
  FirebaseEvent::Instance().logDirect(event);
}
