/*
 * Runs one interstitial opportunity as two routines: the outer one polls until isFinished and then
 * calls back, the inner one asks for the ad and waits for it. Messages from the ad layer end both
 * through finish(). Init must have run for those messages to arrive.
 */
#include "sdk/ads/InterstitalController.h"

#include "foundation/UIDialog.h"
#include "sdk/SDKControl.h"
#include "sdk/SdkLog.h"
#include "sdk/ads/AdSdk.h"

using VelmoraSDK::AdBase;
using VelmoraSDK::AdEvent;
using VelmoraSDK::AdSdk;
using VelmoraSDK::sdkLog;

namespace {

constexpr float patience = 5;
constexpr float pollInterval = 0.1f;
constexpr const char* cancelTag = "cancel_ads";

UIDialog& loadingDialog() { return *SDKControl::instance()->uiLoadingAds; }

void cancelAd() { world().sdkMessenger.broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT); }

}  // namespace

void InterstitalController::Init() {
  // A second call must not subscribe again.
  if (std::exchange(isInited, true)) return;
  auto& messenger = world().sdkMessenger;
  messenger.subscribe<AdBase*, AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, *this, [this](AdBase*, AdEvent event) {
    if (event == AdEvent::ad_will_open) sdkLog("AdSdk AdEvent ad_will_open");
    if (event != AdEvent::ad_closed) return;
    sdkLog("AdSdk AdEvent ad_closed");
    finish();
  });
  messenger.subscribe<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, *this, [this] { finish(); });
}

Routine InterstitalController::WaitForInterstitial(Callback cb) {
  world().scheduler.run(*this, ShowInterstitial());
  while (!isFinished) co_await seconds(pollInterval);
  loadingDialog().Close();
  notify(cb);
}

Routine InterstitalController::ShowInterstitial() {
  isFinished = false;
  isWaitingForAd = true;
  const int loadingSeconds = AdSdk::Instance().GetAdLoadingDuration();
  // The opportunity counts even if it is refused. askForAd passes the same count on, so the ad
  // layer's second check of the interval agrees with this one.
  if (AdSdk::Instance().CanShowInterstitial(++times)) {
    loadingDialog().Show(false);
    askForAd(loadingSeconds);
    // With a loading time of 1 the ad is requested after 1 second, which leaves 4 before this
    // timer cancels.
    world().scheduler.run(*this, Utils::DoWaitFor(patience, cancelAd), cancelTag);
    while (isWaitingForAd) co_await nextFrame();
  } else {
    cancelAd();
  }
  co_await nextFrame();
  isFinished = true;
  // Stops the request and cancel timers together, so neither can fire into a later opportunity.
  world().scheduler.stop(cancelTag);
}

void InterstitalController::askForAd(int afterSeconds) {
  const auto ask = [this] { AdSdk::Instance().ShowSmartInterstitial(times); };
  if (afterSeconds <= 0) return ask();
  // Ends with the opportunity, as the cancel timer does: once the wait is over, play has gone on, and an ad
  // must not open over it.
  world().scheduler.run(*this, Utils::DoWaitFor(static_cast<float>(afterSeconds), ask), cancelTag);
}

void InterstitalController::finish() {
  loadingDialog().Close();
  isWaitingForAd = false;
  isFinished = true;
}

void InterstitalController::onPause(bool paused) {
  // Releases just the inner wait; ShowInterstitial then sets isFinished a frame later, which ends
  // the outer one.
  if (!paused) isWaitingForAd = false;
}
