#pragma once

#include "foundation/UIDialog.h"
#include "sdk/ads/AdSdk.h"

namespace VelmoraSDK {

/// Asks whether to leave the game, when there is nothing to promote.
class UIQuitWindow : public UIDialog {
 public:
  void Exit() {
    Close();
    AdSdk::SentToBack();
  }
};

}  // namespace VelmoraSDK
