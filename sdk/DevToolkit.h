#pragma once

#include "foundation/Singleton.h"

/// A developer's panel for testing ads. What it stores takes effect at the next start.
class DevToolkit : public Singleton<DevToolkit> {
 public:
  Button* btnCommit = nullptr;
  Button* btnClear = nullptr;
  Toggle* tgForTest = nullptr;
  Toggle* tgAdmobBidding = nullptr;
  TextInput* inputHash = nullptr;

  void CommitData();
  /// Forgets the consent, and quits.
  void ClearCache();

 protected:
  void awake() override;
};
