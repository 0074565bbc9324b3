#pragma once

#include "sdk/ads/AdBase.h"

namespace VelmoraSDK {

/// The provider of the secondary network, under the id "fb" or "fb2". It loads the same ad again after each
/// showing, so a format whose attempts have run out stays empty for the run.
class AdFacebook final : public AdBase {
 public:
  using AdBase::AdBase;

  void AddTestDevice(const std::string& deviceId) override;
  void ShowBanner() override;
  /// Throws the banner away and loads a fresh one.
  void HideBanner() override;
  void LoadBannerAgain() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsInterstitalLoaded() override { return interstitialLoaded; }
  bool IsVideoLoaded() override { return videoLoaded; }

 private:
  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestVideo() override;

  std::shared_ptr<Ad> load(Ad::Request request, Ad::Events events);
  Ad::Events interstitialEvents();
  Ad::Events videoEvents();

  std::shared_ptr<Ad> bannerAd;
  std::shared_ptr<Ad> interstitialAd;
  std::shared_ptr<Ad> rewardedVideoAd;
  bool interstitialLoaded = false;
  bool videoLoaded = false;
};

}  // namespace VelmoraSDK
