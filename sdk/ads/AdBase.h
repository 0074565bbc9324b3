#pragma once

#include "foundation/Engine.h"
#include "services/AdNetwork.h"

namespace VelmoraSDK {

class AdConfig;

/// Adapts one source of ads to the facade. Its id also prefixes its keys in the remote configuration.
class AdBase : public engine::Tracked {
 public:
  enum class AdEvent {
    banner_loaded,
    banner_failed,
    interstitial_loaded,
    interstitial_failed,
    interstitial_opened,
    interstitial_closed,
    rewardvideo_loaded,
    rewardvideo_failed,
    rewardvideo_opened,
    rewardvideo_finished,
    rewardvideo_closed,
    interstitial_request,
    rewardvideo_request,
    banner_request,
    ad_will_open,
    ad_closed,
  };
  using EventCallback = std::function<void(AdBase&, AdEvent)>;

  explicit AdBase(std::string id = "adbase") : id_(std::move(id)) {}
  virtual ~AdBase() = default;

  int priorityBanner = 0;
  int priorityInterstitial = 0;
  int priorityVideo = 0;

  const std::string& ToString() const { return id_; }
  /// Reads the weights and unit ids, and requests every format that is on and has weight.
  virtual void Init(Node& go, const AdConfig* conf, bool gdprState, EventCallback callback);
  void ChangeParent(Node& go) { goParent = &go; }

  virtual void AddTestDevice(const std::string& /*deviceId*/) {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void LoadBannerAgain() {}
  virtual void ShowInterstitial() {}
  virtual void ShowRewardedVideo() {}
  virtual void SetMute() {}
  bool IsBannerLoaded() const { return bannerLoaded; }
  /// These two may start a load when the answer is no.
  virtual bool IsInterstitalLoaded() { return false; }
  virtual bool IsVideoLoaded() { return false; }

 protected:
  static constexpr int maxRetryTimes = 3;  ///< Attempts to a request, the first included.

  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestVideo() {}

  void SafeCallback(AdEvent event) { notify(eventCallback, *this, event); }
  /// Counts a failed load, and tells whether to try again.
  static bool mayRetry(int& failedTimes) { return ++failedTimes < maxRetryTimes; }
  static Ad::Request bannerRequest(std::string unitId);
  void onBannerLoaded();
  void onBannerFailed(Ad& banner);

  Node* goParent = nullptr;
  std::string idBanner;
  std::string idInterstitail;
  std::string idVideo;
  bool gdprAgreeState = true;  ///< Without it, ads are not personalised.
  bool bannerLoaded = false;
  bool bannerRequesting = false;
  int bannerFailedTimes = 0;
  int interstitialFailedTimes = 0;
  int rewardVideoFailedTimes = 0;

 private:
  void GetPriority(const AdConfig& conf);
  void readUnitIds(const AdConfig& conf);
  void OnInit(const AdConfig& conf);

  std::string id_;
  std::string appKey;
  EventCallback eventCallback;
};

using AdEvent = AdBase::AdEvent;

std::string_view nameOf(AdEvent event);

}  // namespace VelmoraSDK
