/*
 * Loads and shows the secondary network's banner, interstitial and rewarded video, and passes its
 * callbacks on as AdBase events. Each full-screen format keeps one ad object, created by its
 * Request method and loaded again by its handlers after a failure or a showing. Because that
 * object exists whether or not it holds an ad, readiness is tracked in interstitialLoaded and
 * videoLoaded, which the handlers and ShowInterstitial keep up to date.
 */
#include "sdk/ads/AdFacebook.h"

#include "sdk/SdkLog.h"

namespace VelmoraSDK {

void AdFacebook::AddTestDevice(const std::string& deviceId) {
  service<SecondaryAdNetwork>().addTestDevice(deviceId);
}

std::shared_ptr<Ad> AdFacebook::load(Ad::Request request, Ad::Events events) {
  auto ad = service<SecondaryAdNetwork>().create(std::move(request), *this, std::move(events));
  ad->load();
  return ad;
}

void AdFacebook::RequestBanner() {
  if (idBanner.empty()) return sdkLog("AdSdk Facebook RequestBanner banner id = null");
  // The old banner is hidden before the assignment below replaces it, and bannerLoaded is cleared
  // so that ShowBanner does nothing until the new one has loaded.
  if (bannerAd) bannerAd->hide();
  bannerLoaded = false;
  bannerRequesting = true;

  Ad::Events events;
  events.loaded = [this](const auto&) {
    sdkLog("AdSdk Facebook Ad view loaded.");
    onBannerLoaded();
  };
  events.failedToLoad = [this](const std::string& error) {
    sdkLog("AdSdk Facebook Ad view failed to load with error: {}", error);
    onBannerFailed(*bannerAd);
  };
  bannerAd = load(bannerRequest(idBanner), std::move(events));
}

void AdFacebook::LoadBannerAgain() {
  // The flag is true from a request until the banner loads or its last attempt fails, so requests
  // do not overlap here.
  if (!bannerRequesting) RequestBanner();
}

void AdFacebook::ShowBanner() {
  if (bannerLoaded) bannerAd->show();
}

void AdFacebook::HideBanner() {
  // Without a banner there is nothing to hide, and no request is made.
  if (bannerAd) RequestBanner();
}

void AdFacebook::RequestInterstitial() {
  if (idInterstitail.empty()) return sdkLog("Facebook RequestBanner interstitail id = null");
  interstitialAd = load({AdFormat::Interstitial, idInterstitail}, interstitialEvents());
}

Ad::Events AdFacebook::interstitialEvents() {
  Ad::Events events;
  events.loaded = [this](const auto&) {
    sdkLog("Facebook Interstitial ad loaded.");
    interstitialFailedTimes = 0;
    interstitialLoaded = true;
    SafeCallback(AdEvent::interstitial_loaded);
  };
  events.failedToLoad = [this](const std::string& error) {
    sdkLog("Facebook Interstitial ad failed to load with error: {}", error);
    interstitialLoaded = false;
    // Reloads the existing object and so keeps its handlers. The first and second failures in a
    // row try again; the third does not.
    if (mayRetry(interstitialFailedTimes)) interstitialAd->load();
    SafeCallback(AdEvent::interstitial_failed);
  };
  events.clicked = [] { sdkLog("Facebook Interstitial ad clicked."); };
  events.closed = [this] {
    sdkLog("Facebook Interstitial ad close.");
    SafeCallback(AdEvent::interstitial_closed);
    SafeCallback(AdEvent::ad_closed);
    // The closing events are sent before the next load begins.
    interstitialAd->load();
  };
  return events;
}

void AdFacebook::ShowInterstitial() {
  // The flag is used up before the ad opens, so a second call finds nothing to show until another
  // load succeeds.
  if (!std::exchange(interstitialLoaded, false)) return;
  SafeCallback(AdEvent::ad_will_open);
  interstitialAd->show();
}

void AdFacebook::RequestVideo() {
  if (!idVideo.empty()) rewardedVideoAd = load({AdFormat::RewardedVideo, idVideo}, videoEvents());
}

Ad::Events AdFacebook::videoEvents() {
  Ad::Events events;
  events.loaded = [this](const auto&) {
    rewardVideoFailedTimes = 0;
    videoLoaded = true;
    sdkLog("Facebook RewardedVideo loaded. Click show to present!");
    SafeCallback(AdEvent::rewardvideo_loaded);
  };
  events.failedToLoad = [this](const std::string& error) {
    sdkLog("Facebook RewardedVideo failed. error: {}", error);
    if (mayRetry(rewardVideoFailedTimes)) rewardedVideoAd->load();
    SafeCallback(AdEvent::rewardvideo_failed);
  };
  events.impression = [this] {
    sdkLog("Facebook RewardedVideo ad logged impression.");
    // The video counts as used once its impression is logged, not when show is called. From here
    // until the next loaded event, IsVideoLoaded answers no.
    videoLoaded = false;
    rewardedVideoAd->load();
  };
  events.clicked = [] { sdkLog("Facebook RewardedVideo ad clicked."); };
  events.rewarded = [this](int) {
    sdkLog("Facebook RewardedVideo ad completed.");
    // Sent as soon as the reward arrives, without waiting for the video to close as AdAdmob does.
    SafeCallback(AdEvent::rewardvideo_finished);
  };
  events.closed = [this] {
    sdkLog("Facebook RewardedVideo ad closed.");
    SafeCallback(AdEvent::rewardvideo_closed);
    SafeCallback(AdEvent::ad_closed);
    rewardedVideoAd->load();
  };
  return events;
}

void AdFacebook::ShowRewardedVideo() {
  // Nothing is loaded from here: a call without a ready video just returns and sends no event.
  if (!videoLoaded) return;
  SafeCallback(AdEvent::ad_will_open);
  rewardedVideoAd->show();
}

}  // namespace VelmoraSDK
