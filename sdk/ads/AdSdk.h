#pragma once

#include "foundation/Singleton.h"
#include "sdk/ads/AdBase.h"
#include "sdk/config/AdConfig.h"

namespace VelmoraSDK {

class SelfAdQuitDialog;
class SelfAdWrapper;
class UIQuitWindow;
struct SelfAdIconData;

/// Asks for the provider of one id, with all that its `Init` needs.
struct AdInitObject {
  std::string adName;
  Node* canvasGo;
  AdConfig* adConfig;
  bool gdprConsent;
  AdBase::EventCallback OnAdEvent;
};

/// The one entrance to the ad layer. It starts the providers once configuration and consent are there,
/// decides whether an ad may show and whose it is, and relays the providers' events a frame later.
class AdSdk : public Singleton<AdSdk> {
 public:
  // Events of the ad layer's messenger, and their arguments.
  static constexpr const char* MESSAGE_ADSDK_INIT = "MESSAGE_ADSDK_INIT";    ///< AdInitObject
  static constexpr const char* MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";  ///< AdBase*, AdEvent
  /// An ad that was asked for will not show.
  static constexpr const char* MESSAGE_ADSDK_CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
  static constexpr const char* MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";
  static constexpr const char* MESSAGE_ADSDK_OPEN_ADS_LOADED = "MESSAGE_ADSDK_OPEN_ADS_LOADED";  ///< int

  /// Null until the layer has been started.
  std::unique_ptr<AdConfig> adConfig;

  void InitWidgets(Node& canvas);
  /// Later calls only move the providers to that canvas.
  void InitAds(Node& canvas);
  void SetAdList(std::unique_ptr<AdBase> provider) { adList.push_back(std::move(provider)); }
  void OnPause();
  void OnResume();

  /// A banner that loads later shows at the next call, or when the game resumes.
  void ShowBanner();
  void HideBanner();

  /// `times` counts this run's opportunities from 1.
  bool CanShowInterstitial(int times);
  void ShowSmartInterstitial(int times);
  /// Whatever the pacing says.
  void ShowInterstitial();

  bool IsVideoReady();
  bool canWatchVideo();
  /// `callback` runs once the reward has been earned, and otherwise never.
  void ShowRewardedVideo(Callback callback = {});
  void ShowSwitchMenuVideo();
  void SetMute() { mute = true; }

  // The remote configuration. Without one, each gives its default.
  bool IsAdConfInited() const { return adConfig && adConfig->isInit; }
  bool IsShowProvider(std::string_view id) const;
  std::string GetOnlineParam(const std::string& key) const;
  OptionList GetRemoteConfig(const std::string& key) const {
    return AdConfig::ParserParams(GetOnlineParam(key));
  }
  /// The percentage of players who are asked for consent.
  int GetCmpConfig() const;
  /// Seconds.
  int GetAdLoadingDuration() const;
  int GetRatePopTimes() const;
  int GetRedirectType() const;
  bool IsForceRedirect() const { return GetRedirectType() > 0; }
  std::string GetRedirectUrl() const;
  bool IsSkipAd() const;
  std::string GetFbShareUrl() const;
  /// Delays in hours.
  std::vector<int> GetNotificationContent() const;
  bool IsFilterIp() const;
  std::string GetCheckUrl() const;
  bool GetVideoSwitch() const { return switchMenu == 1; }
  bool GetAdAfterRated() const { return adAfterRate == 1; }
  const std::string& GetContactEmail() const { return email; }

  // Self-promotion.
  bool IsShowSelfAd() const;
  bool IsShowRewardBoard() const;
  void ShowSelfAd(const SelfAdIconData& iconData);
  void ShowQuit();
  bool IsShowingQuitDialog() const;
  bool IsShowingMoreDialog() const { return uiMoreDialogShow; }
  void SetUIMoreState(bool showing) { uiMoreDialogShow = showing; }

  static void SentToBack();
  static void ShowRate();
  void DebugFunction();

 protected:
  void update() override;

 private:
  Routine awaitConfigAndConsent();
  Routine createProviders();
  void addOwnProvider(const AdInitObject& request);
  OptionList options(OptionList (AdConfig::*reader)() const) const;
  OptionList appOptions() const { return options(&AdConfig::GetAppOpts); }
  void readAppOptions();
  void OnAdEvent(AdBase& provider, AdEvent event) { startRoutine(relay(&provider, event)); }
  Routine relay(AdBase* provider, AdEvent event);

  bool isKilled() const;
  bool awaitsRating() const;
  bool allowsVideo() const;
  bool interstitialsAreOn() const;
  bool interstitialCanBeServed() const;
  void DoShowBanner();
  void DoHideBanner();
  Routine showSoon(AdBase* provider);
  void noteVideoOffered();

  static void announce(AdBase& provider, AdEvent event);
  static void cancel();
  static double minutesSince(const engine::DateTime& moment);

  std::vector<std::unique_ptr<AdBase>> adList;
  Node* canvasGo = nullptr;
  AdBase* currentBanner = nullptr;
  bool showBanner = true;  ///< The game's wish.
  int PopVideoTimes = 0;
  Callback rewardedVideoFinishCallback;
  bool mute = false;
  engine::DateTime pauseDT;
  engine::DateTime lastDT;  ///< When a video was last offered unasked.

  int switchMenu = 1;
  int adAfterRate = 0;
  std::string email;

  SelfAdWrapper* ownProvider_ = nullptr;
  bool uiMoreDialogShow = false;
  Handle<SelfAdQuitDialog> uiQuitDialog;
  Handle<UIQuitWindow> quitWindow_;
};

}  // namespace VelmoraSDK
