#include "foundation/analytics/FirebaseEvent.h"

#include "services/Analytics.h"

void FirebaseEvent::OnEvent(std::string_view key, const Properties& values) {
  if (firebaseIsReady) logDirect(key, values);
}

void FirebaseEvent::logDirect(std::string_view key, const Properties& values) {
  service<AppAnalytics>().logEvent(key, values);
}
