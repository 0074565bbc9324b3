#pragma once

#include "sdk/ads/AdBase.h"
#include "sdk/promotion/PromotedApp.h"

namespace VelmoraSDK {

class SelfAdInterstitial;

/// The provider whose interstitials promote the maker's other apps. It has no banner and no video.
class SelfAdWrapper final : public AdBase {
 public:
  static constexpr const char* id = "own";

  SelfAdWrapper() : AdBase(id) {}

  /// Also starts the catalogue; without a configuration, on its default addresses.
  void Init(Node& go, const AdConfig* conf, bool gdprState, EventCallback callback) override;
  bool IsInterstitalLoaded() override;
  void ShowInterstitial() override;
  void ShowInterstitial(const SelfAdUnit& unit);

 private:
  Handle<SelfAdInterstitial> uiInterstitial;
};

}  // namespace VelmoraSDK
