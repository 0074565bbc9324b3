#pragma once

#include "sdk/ads/AdBase.h"

namespace VelmoraSDK {

/// The provider of the primary network, under the id "admob", "admob2" or "admobbid". Asking it for a
/// full-screen ad that it does not have starts a new load.
class AdAdmob final : public AdBase {
 public:
  /// `forTest` asks for the network's sample units in place of the configured ones.
  AdAdmob(std::string id, bool forTest) : AdBase(std::move(id)), forTest_(forTest) {}

  void ShowBanner() override;
  void HideBanner() override;
  void LoadBannerAgain() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsInterstitalLoaded() override;
  bool IsVideoLoaded() override;

 private:
  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestVideo() override;

  std::shared_ptr<Ad> load(Ad::Request request, Ad::Events events);
  Ad::Events interstitialEvents();
  Ad::Events videoEvents();
  void onVideoClosed();
  void finishVideoIfDue();

  bool forTest_;
  std::shared_ptr<Ad> bannerView;
  std::shared_ptr<Ad> interstitial;
  std::shared_ptr<Ad> rewardedAd;
  // A video has finished once both have happened, in either order.
  bool getReward = false;
  bool hasRewardClosed = false;
};

}  // namespace VelmoraSDK
