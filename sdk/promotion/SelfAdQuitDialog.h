#pragma once

#include "sdk/ads/AdSdk.h"
#include "sdk/promotion/PromotionDialog.h"

namespace VelmoraSDK {

/// Asks whether to leave the game, beside a promotion.
class SelfAdQuitDialog : public PromotionDialog {
 public:
  Button* uiMoreBtn = nullptr;
  Button* uiExitBtn = nullptr;

  void ShowQuitDialog() { showWithPicture(); }
  void onCancelBtn() { Close(); }
  void OnExitBtn() {
    Close();
    AdSdk::SentToBack();
  }

 protected:
  void start() override {
    uiMoreBtn->onClick.add([this] { onCancelBtn(); });
    uiExitBtn->onClick.add([this] { OnExitBtn(); });
  }
};

}  // namespace VelmoraSDK
