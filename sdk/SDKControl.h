#pragma once

#include "foundation/Engine.h"
#include "sdk/ads/AdBase.h"

namespace VelmoraGame {
class UIDialog;
}

namespace VelmoraSDK {
struct AdInitObject;
}

/// Starts purchases, the ad layer and notifications, and stands between the ad layer and the game. The boot
/// never waits for it: if a step fails, the game plays on without what would have followed.
class SDKControl : public Component {
 public:
  // Keys of the store, written by the developer toolkit.
  static constexpr const char* testAdKey = "testAd";
  static constexpr const char* testBiddingKey = "testAdmobBidding";
  static constexpr const char* testDeviceKey = "testDeviceHash";

  /// Null until it has awoken.
  static SDKControl* instance();

  Node* uiRoot = nullptr;  ///< The ad layer makes its dialogs under it.
  VelmoraGame::UIDialog* uiLoadingAds = nullptr;
  std::string currentLevelId;
  bool afConnectorEnabled = false;

  /// Shows an interstitial for 0, and a video for 1.
  void OnOpenAdsLoaded(int type);

 protected:
  void awake() override;
  void start() override;
  void onPause(bool paused) override;

 private:
  void startServices();
  void listenToAdLayer();
  /// Tells the analytics services of a provider's event.
  static void OnAdSdkEventFire(const VelmoraSDK::AdBase& provider, VelmoraSDK::AdEvent event);
  void OnAdInit(const VelmoraSDK::AdInitObject& request);
  void OnAdConfigReady(VelmoraSDK::AdConfig& config);
  void OnATTReady();

  bool forTest = false;
  bool testAdmobBiding = false;
  bool isNotification = false;
};
