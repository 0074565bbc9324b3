/*
 * Loads and shows the primary network's banner, interstitial and rewarded video, and turns the
 * network's callbacks into the events of AdBase. A request builds a set of handlers and passes it
 * to load, and the rest of the work happens in those handlers. The banner object is kept from the
 * request on and reloaded in place, whereas a full-screen ad is held only once its loaded handler
 * has run and is replaced by a new one after each showing. The failure counters in AdBase limit
 * the automatic retries, and a successful load resets them.
 */
#include "sdk/ads/AdAdmob.h"

#include "foundation/GameUser.h"
#include "sdk/SdkLog.h"

namespace VelmoraSDK {
namespace {

constexpr const char* sampleBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* sampleInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* sampleVideo = "ca-app-pub-3940256099942544/5224354917";

/// What every format logs. With a `revenueType`, what an impression earns also goes on the player's record.
Ad::Events commonEvents(const char* subject, const char* revenueType = nullptr) {
  // The handlers keep the bare pointers, so both strings must outlive the ad; the callers pass
  // literals.
  return {
      .failedToShow =
          [subject](const std::string& error) {
            engine::log::warn("{} failed to open full screen content with error : {}", subject, error);
          },
      .impression = [subject] { sdkLog("{} recorded an impression.", subject); },
      .paid =
          [subject, revenueType](std::int64_t micros, const std::string& currency) {
            sdkLog("{} paid {} {}.", subject, micros, currency);
            // Banners pass no revenue type, so their earnings are logged but not added to the
            // player's record.
            if (revenueType) user().addAdsValue(micros, "", revenueType);
          },
      .clicked = [subject] { sdkLog("{} was clicked.", subject); },
  };
}

}  // namespace

std::shared_ptr<Ad> AdAdmob::load(Ad::Request request, Ad::Events events) {
  // The extra "npa" set to "1" asks the network for non-personalised ads. It has to be set before
  // the request is moved into create.
  if (!gdprAgreeState) request.extras["npa"] = "1";
  auto ad = service<PrimaryAdNetwork>().create(std::move(request), *this, std::move(events));
  ad->load();
  return ad;
}

void AdAdmob::RequestBanner() {
  // Set before the load starts, so that LoadBannerAgain does nothing while this request is under
  // way.
  bannerRequesting = true;
  HideBanner();
  if (forTest_) idBanner = sampleBanner;
  sdkLog("Admob banner id{}", idBanner);

  Ad::Events events = commonEvents("Banner view");
  events.loaded = [this](const auto& view) {
    // A loaded banner stays hidden until ShowBanner is called.
    view->hide();
    onBannerLoaded();
  };
  events.failedToLoad = [this](const std::string& error) {
    sdkLog("AdSdk RequestBanner OnAdFailedToLoad error: {}, bannerFailedTimes: {}, maxRetryTimes: {}", error,
           bannerFailedTimes, maxRetryTimes);
    // The retry reloads the same view, so the handlers attached below stay in use for each
    // attempt.
    onBannerFailed(*bannerView);
  };
  bannerView = load(bannerRequest(idBanner), std::move(events));
}

void AdAdmob::LoadBannerAgain() {
  // The exchange tests and sets the flag in one step: a call during a load leaves it true and does
  // nothing, while a call after a load, or after the last failed attempt, starts one.
  if (bannerView && !std::exchange(bannerRequesting, true)) bannerView->load();
}

void AdAdmob::ShowBanner() {
  if (bannerLoaded) bannerView->show();
}

void AdAdmob::HideBanner() {
  if (bannerView) bannerView->hide();
}

void AdAdmob::RequestInterstitial() {
  // Dropping the old ad first makes IsInterstitalLoaded answer no until the loaded handler stores
  // the new one.
  interstitial.reset();
  if (forTest_) idInterstitail = sampleInterstitial;
  load({AdFormat::Interstitial, idInterstitail}, interstitialEvents());
}

Ad::Events AdAdmob::interstitialEvents() {
  Ad::Events events = commonEvents("Interstitial ad", "Interstitial");
  events.loaded = [this](const auto& ad) {
    sdkLog("AdSdk Admob interstitial OnAdLoaded");
    interstitialFailedTimes = 0;
    interstitial = ad;
    SafeCallback(AdEvent::interstitial_loaded);
  };
  events.failedToLoad = [this](const std::string& error) {
    sdkLog(
        "AdSdk Admob interstitial OnAdFailedToLoad error: {}, interstitialFailedTimes: {}, maxRetryTimes: {}",
        error, interstitialFailedTimes, maxRetryTimes);
    // With maxRetryTimes at 3, the first and second failures request again (1 < 3, 2 < 3) and the
    // third does not. Only a successful load resets the count, so a later request that fails makes
    // it 4 and gets no retry of its own.
    if (mayRetry(interstitialFailedTimes)) RequestInterstitial();
    SafeCallback(AdEvent::interstitial_failed);
  };
  events.opened = [this] {
    sdkLog("Interstitial ad full screen content opened.");
    sdkLog("AdSdk Admob interstitial OnAdOpening");
    SafeCallback(AdEvent::interstitial_opened);
  };
  events.closed = [this] {
    sdkLog("Interstitial ad full screen content closed.");
    sdkLog("AdSdk Admob interstitial OnAdClosed");
    // An ad object serves one showing, so the next is requested as soon as this one closes.
    RequestInterstitial();
    SafeCallback(AdEvent::interstitial_closed);
    SafeCallback(AdEvent::ad_closed);
  };
  return events;
}

bool AdAdmob::IsInterstitalLoaded() {
  if (interstitial && interstitial->canShow()) return true;
  RequestInterstitial();
  return false;
}

void AdAdmob::ShowInterstitial() {
  // When no ad is ready, the check itself has started a load, and this call ends without sending
  // any event.
  if (!IsInterstitalLoaded()) return;
  SafeCallback(AdEvent::ad_will_open);
  interstitial->show();
}

void AdAdmob::RequestVideo() {
  rewardedAd.reset();
  if (forTest_) idVideo = sampleVideo;
  // Without a configured unit id no video is requested, and rewardedAd stays null.
  if (!idVideo.empty()) load({AdFormat::RewardedVideo, idVideo}, videoEvents());
}

Ad::Events AdAdmob::videoEvents() {
  Ad::Events events = commonEvents("Rewarded ad", "reward");
  events.loaded = [this](const auto& ad) {
    sdkLog("Rewarded ad loaded with response : {}", ad->responseInfo());
    sdkLog("AdSdk Admob rewardvideo OnAdLoaded");
    rewardVideoFailedTimes = 0;
    SafeCallback(AdEvent::rewardvideo_loaded);
    rewardedAd = ad;
  };
  events.failedToLoad = [this](const std::string& error) {
    engine::log::warn("Rewarded ad failed to load an ad with error : {}", error);
    sdkLog(
        "AdSdk Admob rewardvideo OnAdFailedToLoad error: {}, rewardVideoFailedTimes: {}, maxRetryTimes: {}",
        error, rewardVideoFailedTimes, maxRetryTimes);
    if (mayRetry(rewardVideoFailedTimes)) RequestVideo();
    SafeCallback(AdEvent::rewardvideo_failed);
  };
  events.opened = [this] {
    sdkLog("Rewarded ad full screen content opened.");
    // A reward left over from an earlier video must not count for this one.
    getReward = false;
    SafeCallback(AdEvent::rewardvideo_opened);
    sdkLog("AdSdk Admob rewardvideo OnAdOpening");
  };
  events.rewarded = [this](int amount) {
    sdkLog("Rewarded ad granted a reward: {}", amount);
    sdkLog("AdSdk Admob rewardvideo OnAdRewarded");
    getReward = true;
    finishVideoIfDue();
  };
  events.closed = [this] { onVideoClosed(); };
  return events;
}

void AdAdmob::onVideoClosed() {
  sdkLog("Rewarded ad full screen content closed.");
  sdkLog("AdSdk Admob rewardvideo OnAdClosed");
  hasRewardClosed = true;
  // Runs before the closing events, so that when the reward is already in, listeners get
  // rewardvideo_finished ahead of rewardvideo_closed.
  finishVideoIfDue();
  SafeCallback(AdEvent::rewardvideo_closed);
  SafeCallback(AdEvent::ad_closed);
  // Sent by hand, because RequestVideo itself announces nothing.
  SafeCallback(AdEvent::rewardvideo_request);
  RequestVideo();
}

void AdAdmob::finishVideoIfDue() {
  // Called from both the reward and the close handler. If the reward comes first, that call
  // returns here because the video is still open, and the call on closing sends the event.
  if (!getReward || !hasRewardClosed) return;
  SafeCallback(AdEvent::rewardvideo_finished);
  getReward = hasRewardClosed = false;
}

bool AdAdmob::IsVideoLoaded() {
  if (rewardedAd && rewardedAd->canShow()) return true;
  RequestVideo();
  return false;
}

void AdAdmob::ShowRewardedVideo() {
  if (!IsVideoLoaded()) return;
  SafeCallback(AdEvent::ad_will_open);
  rewardedAd->show();
}

}  // namespace VelmoraSDK
