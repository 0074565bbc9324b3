#pragma once

#include "sdk/promotion/PromotionDialog.h"

namespace VelmoraSDK {

/// The full-screen picture of one of the maker's other apps.
class SelfAdInterstitial : public PromotionDialog {
 public:
  // Events of the ad layer's messenger.
  static constexpr const char* EVENT_ICON_CLICK = "selfAdIconClick";  ///< With the `SelfAdUnit`.
  static constexpr const char* SELFAD_CLOSED = "SELFAD_CLOSED";

  void ShowAdInterstitial() { showWithPicture(); }
  void OnAdClick() override;

 protected:
  void AfterClose() override;
};

}  // namespace VelmoraSDK
