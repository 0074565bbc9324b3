#pragma once

#include "foundation/Singleton.h"
#include "foundation/analytics/FirebaseEventNames.h"
#include "services/Properties.h"

/// App analytics.
class FirebaseEvent : public Singleton<FirebaseEvent>, public FirebaseEventNames {
 public:
  /// Set by the remote configuration once the backend's dependency check has passed.
  bool firebaseIsReady = false;

  /// Dropped until the backend is ready.
  void OnEvent(std::string_view key, const Properties& values = {});
  /// Sent whether it is ready or not.
  void logDirect(std::string_view key, const Properties& values = {});
};
