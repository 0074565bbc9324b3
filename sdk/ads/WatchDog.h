#pragma once

#include "foundation/Singleton.h"

namespace VelmoraSDK {

/// The kill switch of all full-screen ads.
class WatchDog : public Singleton<WatchDog> {
 public:
  bool isInit = false;
  bool isDog = false;

  /// Passes every device, without asking `url`.
  void CheckDog(std::string_view /*url*/, const Callback& callback) {
    isInit = true;
    notify(callback);
  }
  void ForceSetNoDog() { isDog = false; }
};

}  // namespace VelmoraSDK
