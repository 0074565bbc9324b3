/*
 * Starts the ad layer and carries its providers' events to the rest of the game. InitAds creates
 * the configuration and starts a routine that waits for configuration and consent, opens a forced
 * redirect if there is one, and then has the providers created one per frame. Their events come
 * back through OnAdEvent to relay, which broadcasts them on the next frame and settles the reward
 * of a finished video. Pausing and resuming the game hides and shows the banner and times the
 * offer of a video.
 */
#include "sdk/ads/AdSdk.h"

#include "engine/device/Files.h"
#include "foundation/AndroidBridge.h"
#include "sdk/SdkLog.h"
#include "sdk/config/Config.h"
#include "sdk/consent/DataGDPRConfirm.h"
#include "services/Platform.h"
#include "services/Settings.h"

namespace VelmoraSDK {
namespace {

constexpr float pollInterval = 0.1f;

}  // namespace

void AdSdk::InitWidgets(Node& canvas) {
  canvasGo = &canvas;
  VelmoraUtils::GetAllPackages();
}

void AdSdk::InitAds(Node& canvas) {
  canvasGo = &canvas;
  // An existing adConfig means that the layer has been started. The canvas was stored above, so
  // providers not yet created can still pick it up.
  if (adConfig) {
    sdkLog("AdSdk Already init ads!");
    for (const auto& provider : adList) provider->ChangeParent(canvas);
    return;
  }
  pauseDT = lastDT = world().clock.now();
  adConfig = std::make_unique<AdConfig>();
  adConfig->Init();
  sdkLog("AdSdk begin init config");
  startRoutine(awaitConfigAndConsent());
}

Routine AdSdk::awaitConfigAndConsent() {
  while (!adConfig->isInit || !adConfig->cmpReady) co_await seconds(pollInterval);
  sdkLog("AdSdk config ready");

  // Plus signs become spaces before percent decoding, so that an encoded plus survives: "a+b%2Bc"
  // gives "a b+c". In the other order both would end up as spaces.
  if (const std::string url = IsForceRedirect() ? GetRedirectUrl() : ""; !url.empty())
    service<Platform>().openAddress(engine::percentDecode(engine::replaceAll(url, "+", " ")));

  if (!IsSkipAd()) {
    // Bidding is waited for only up to this deadline; after it the providers are created without
    // it.
    const double deadline = world().time.now + Config::current().BIDDING_TIMEOUT;
    while (adConfig->hasAdmobBidding && !adConfig->admobBiddingReady && world().time.now < deadline)
      co_await seconds(pollInterval);
    startRoutine(createProviders());
  }
  readAppOptions();
}

Routine AdSdk::createProviders() {
  AdInitObject request{{}, canvasGo, adConfig.get(), DataGDPRConfirm::Instance().GetGDPRAgreeState(), {}};
  request.OnAdEvent = [this](AdBase& provider, AdEvent event) { OnAdEvent(provider, event); };
  // A copy, because the loop suspends between ids and must not depend on the configuration's list
  // staying unchanged.
  const std::vector<std::string> ids = adConfig->providers;
  for (const std::string& id : ids) {
    sdkLog("AdSdk InitAds ad = {}", id);
    request.adName = id;
    world().sdkMessenger.broadcast<AdInitObject>(MESSAGE_ADSDK_INIT, request);
    if (id == "own") addOwnProvider(request);
    co_await nextFrame();
  }
}

Routine AdSdk::relay(AdBase* provider, AdEvent event) {
  // The pointer is used a frame later, so the provider must still exist then.
  co_await nextFrame();
  announce(*provider, event);
  if (event != AdEvent::rewardvideo_finished) co_return;
  // The callback is taken out before it runs, so it fires for one reward only and may itself store
  // a new one.
  if (rewardedVideoFinishCallback) notify(std::exchange(rewardedVideoFinishCallback, {}));
  else world().sdkMessenger.broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
}

void AdSdk::announce(AdBase& provider, AdEvent event) {
  world().sdkMessenger.broadcast<AdBase*, AdEvent>(MESSAGE_ADSDK_EVENT, &provider, event);
}

void AdSdk::cancel() { world().sdkMessenger.broadcast(MESSAGE_ADSDK_CANCEL_EVENT); }

void AdSdk::OnPause() {
  pauseDT = world().clock.now();
  DoHideBanner();
}

void AdSdk::OnResume() {
  // Comes before the early return, so the banner is back even after a short pause.
  DoShowBanner();
  // With an interval of 5, a pause of 4 minutes ends here and one of 5 goes on.
  if (!adConfig || minutesSince(pauseDT) < adConfig->menuVideoInterval) return;
  sdkLog("AdSdk OnResume ts.TotalMinutes: {}, ready to play video!", minutesSince(pauseDT));
  if (adConfig->resumeVideo == 1 && IsVideoReady()) noteVideoOffered();
  world().sdkMessenger.broadcast<int>(MESSAGE_ADSDK_OPEN_ADS_LOADED, adConfig->resumeVideo);
}

double AdSdk::minutesSince(const engine::DateTime& moment) {
  // Dividing as a double keeps part minutes: 270 seconds give 4.5.
  return static_cast<double>(world().clock.now().secondsSince(moment)) / 60;
}

void AdSdk::SentToBack() { AndroidBridge::FuncCall("moveTaskToBack"); }

void AdSdk::ShowRate() { service<Platform>().openAddress("market://details?id=" + settings().packageId); }

void AdSdk::DebugFunction() {
  // The queries are not passive: a provider such as AdAdmob starts a load when it has no ad to
  // show.
  for (const auto& provider : adList)
    sdkLog("AdSdk ad = {}, IsInterstitalLoaded = {}, IsVideoLoaded = {}, IsBannerLoaded = {}",
           provider->ToString(), provider->IsInterstitalLoaded(), provider->IsVideoLoaded(),
           provider->IsBannerLoaded());
}

}  // namespace VelmoraSDK
