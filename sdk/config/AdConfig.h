#pragma once

#include <memory>

#include "sdk/config/OptionList.h"
#include "sdk/config/RemoteConfigProvider.h"

namespace VelmoraSDK {

/// What the remote configuration says once, when it arrives, about formats and their pacing.
struct AdSwitches {
  bool showBanner = false;
  bool showInterstitial = false;
  bool showRewardedVideo = false;
  int showInterval = 0;       ///< Every this many opportunities may show an interstitial; below 1, none does.
  int showVideoTimes = 0;     ///< A run allows one video more than this.
  int menuVideoInterval = 0;  ///< Minutes.
  int resumeVideo = 0;        ///< Offered after an absence: 0 an interstitial, 1 a video.
  int delay = 0;              ///< The most seconds by which an interstitial is put off.
  bool isInit = false;        ///< A provider list has arrived.
};

/// The ad layer's remote configuration. The option readers look their value up afresh on every call.
class AdConfig : public AdSwitches {
 public:
  /// On the ad layer's messenger, with an `AdConfig*`.
  static constexpr const char* AD_CONFIG_INITED = "ad_config_inited";

  std::vector<std::string> providers;
  bool cmpReady = false;  ///< Consent has been dealt with, and the primary network has started.
  bool hasAdmobBidding = false;
  bool admobBiddingReady = false;
  std::unique_ptr<RemoteConfigProvider> remoteConfig;

  /// Starts the fetch.
  void Init();
  void SetDefaultValue() { static_cast<AdSwitches&>(*this) = {}; }
  void OnAdConfigReady();
  void OnAdmobReady(bool isBid);

  std::string GetValue(const std::string& key) const { return remoteConfig->GetValue(key); }
  static OptionList ParserParams(std::string_view paramStr);
  OptionList GetOpts(const std::string& key) const { return ParserParams(GetValue(key)); }

  OptionList GetAdConfiguration(const std::string& provider) const { return GetOpts(provider); }
  OptionList GetBannerOpts() const { return GetOpts(forBidding("banner_opts")); }
  OptionList GetInterstitialOpts() const { return GetOpts(forBidding("full_opts")); }
  OptionList GetVideoOpts() const { return GetOpts(forBidding("video_opts")); }
  OptionList GetBiddingOpts() const { return GetOpts("bidding_opts"); }
  OptionList GetAppOpts() const { return GetOpts("app_opts"); }
  OptionList GetOwnOpts() const { return GetOpts("own_opts"); }
  OptionList GetPlacementOpts() const { return GetOpts("own_n_opts"); }
  OptionList GetFBShareOpts() const { return GetOpts("fb_share"); }
  OptionList GetNotification() const { return GetOpts("notification"); }
  OptionList GetIpFilterOpts() const { return GetOpts("ip_filter"); }
  OptionList GetGameOpts() const { return GetOpts("in_game_opts"); }
  OptionList GetAdBuildOpts() const { return GetOpts("ad_build"); }

 private:
  std::string forBidding(const std::string& key) const { return hasAdmobBidding ? key + "_abid" : key; }
  void ParseProvider();
  void ParseAdOpts();
};

}  // namespace VelmoraSDK
