/*
 * Decides whether an ad may open, picks the provider and opens it. Banners go to the loaded
 * provider with the highest priority, while interstitials and rewarded videos hand the loaded
 * providers and their priorities to a WeightedChoice. Checks run from the kill switch through the
 * remote configuration to the rating condition, though rewarded videos skip the last. Refused
 * full-screen requests mostly end in cancel(), which matters to callers that wait for an outcome.
 */
#include "foundation/GameSaveData.h"
#include "foundation/GameUser.h"
#include "sdk/SdkLog.h"
#include "sdk/WeightedChoice.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/rating/RateController.h"

namespace VelmoraSDK {
namespace {

constexpr const char* lastVideoKey = "lastDT";

bool refuse(std::string_view reason) {
  sdkLog("{}", reason);
  return false;
}

}  // namespace

bool AdSdk::isKilled() const {
  if (!WatchDog::Instance().isDog) return false;
  sdkLog("WatchDog is bad state: {}", true);
  return true;
}

// Holds back banners, interstitials and the menu video, but not a rewarded video requested
// directly.
bool AdSdk::awaitsRating() const { return GetAdAfterRated() && !RateController::Instance().rated(); }

void AdSdk::ShowBanner() {
  // The wish is remembered even if no banner is loaded now, so a later DoShowBanner can fulfil it.
  // HideBanner clears it for the same reason.
  showBanner = true;
  DoShowBanner();
}

void AdSdk::HideBanner() {
  showBanner = false;
  DoHideBanner();
}

// Ad removal also comes by mail and from backups, neither of which passes through the shop.
void AdSdk::update() {
  if (user().removeAD) DoHideBanner();
}

void AdSdk::DoShowBanner() {
  // Two switches share a name: the configuration's allows banners at all, the member says that the
  // game wants one now. IsAdConfInited comes first because adConfig is dereferenced right after
  // it.
  if (!IsAdConfInited() || !adConfig->showBanner || awaitsRating() || !showBanner || user().removeAD) return;
  AdBase* best = nullptr;
  for (const auto& provider : adList) {
    if (!provider->IsBannerLoaded()) {
      sdkLog("AdSdk ad = {}, IsBannerLoaded = false, LoadBannerAgain!", provider->ToString());
      continue;
    }
    sdkLog("AdSdk ad = {}, IsBannerLoaded = true, priority = {}", provider->ToString(),
           provider->priorityBanner);
    // The strict comparison lets the earlier provider in adList win a tie.
    if (!best || provider->priorityBanner > best->priorityBanner) best = provider.get();
  }
  if (!best) return;

  sdkLog("AdSdk Refresh banner!");
  // Providers are compared by name. If the best one is already current, it is shown again without
  // being hidden first.
  if (!currentBanner || currentBanner->ToString() != best->ToString()) {
    sdkLog("AdSdk Hide Current banner!");
    DoHideBanner();
  }
  currentBanner = best;
  best->ShowBanner();
}

void AdSdk::DoHideBanner() {
  // currentBanner is cleared before the provider is told to hide, so a repeated call finds nothing
  // to do.
  if (currentBanner) std::exchange(currentBanner, nullptr)->HideBanner();
}

bool AdSdk::interstitialsAreOn() const {
  if (isKilled()) return refuse("AdSdk WatchDog is bad");
  if (!IsAdConfInited() || !adConfig->showInterstitial) return refuse("AdSdk IsAdConfInited false");
  return true;
}

bool AdSdk::interstitialCanBeServed() const {
  if (awaitsRating()) return refuse("AdSdk RateController false");
  if (adList.empty()) return refuse("AdSdk adList.Count is zero");
  return true;
}

bool AdSdk::CanShowInterstitial(int times) {
  if (interstitialsAreOn()) {
    const int interval = adConfig->showInterval;
    // With an interval of 3, counts 3, 6 and 9 pass and 4 is refused. The test for less than 1
    // must come first, since a remainder by zero is undefined. This refusal returns without
    // cancel(), unlike the others here.
    if (interval < 1 || times % interval != 0) return refuse("AdSdk times not match");
    if (interstitialCanBeServed()) return true;
  }
  cancel();
  return false;
}

void AdSdk::ShowSmartInterstitial(int times) {
  sdkLog("AdSdk ShowSmartInterstitial");
  if (!CanShowInterstitial(times)) return cancel();
  sdkLog("AdSdk CanShowInterstitial");
  ShowInterstitial();
}

void AdSdk::ShowInterstitial() {
  // Checked again because this method can be called without CanShowInterstitial; the opportunity
  // count plays no part here.
  if (!interstitialsAreOn() || !interstitialCanBeServed()) return cancel();
  WeightedChoice<AdBase> choice;
  for (const auto& provider : adList) {
    // Unloaded providers never enter the choice, so an empty choice means that there is nothing to
    // show.
    if (provider->IsInterstitalLoaded()) choice.add(*provider, provider->priorityInterstitial);
    sdkLog("AdSdk ad = {}, IsInterstitalLoaded = {}, InterstitalPriority = {}, total = {}",
           provider->ToString(), provider->IsInterstitalLoaded(), provider->priorityInterstitial,
           choice.total());
  }
  AdBase* const picked = choice.pick();
  if (!picked) return cancel();
  sdkLog("AdSdk ShowInterstitial");
  startRoutine(showSoon(picked));
}

Routine AdSdk::showSoon(AdBase* provider) {
  // A delay of 4 waits a random time of up to 4 seconds; 0 still waits one frame. The provider
  // must stay alive throughout the wait.
  if (adConfig->delay > 0) co_await seconds(world().random.range(0.f, static_cast<float>(adConfig->delay)));
  else co_await nextFrame();
  // Read after the wait, so a change of the sound setting in the meantime counts.
  if (mute) provider->SetMute();
  announce(*provider, AdEvent::interstitial_opened);
  provider->ShowInterstitial();
}

bool AdSdk::IsVideoReady() {
  return std::ranges::any_of(adList, [](const auto& provider) { return provider->IsVideoLoaded(); });
}

// The cap is inclusive: with showVideoTimes at 2, a PopVideoTimes of 0, 1 or 2 passes and 3 does
// not.
bool AdSdk::allowsVideo() const {
  return !isKilled() && IsAdConfInited() && adConfig->showRewardedVideo &&
         PopVideoTimes <= adConfig->showVideoTimes;
}

bool AdSdk::canWatchVideo() { return allowsVideo() && IsVideoReady(); }

void AdSdk::ShowRewardedVideo(Callback callback) {
  // On a refusal the callback is neither stored nor called; cancel() is the sole signal.
  if (!allowsVideo()) return cancel();
  WeightedChoice<AdBase> choice;
  for (const auto& provider : adList) {
    const bool loaded = provider->IsVideoLoaded();
    if (loaded) choice.add(*provider, provider->priorityVideo);
    engine::log::info("AdSdk ad = {}, IsVideoLoaded = {}, priority = {}, total = {}", provider->ToString(),
                      loaded, provider->priorityVideo, choice.total());
  }
  AdBase* const picked = choice.pick();
  if (!picked) return cancel();

  if (mute) picked->SetMute();
  // Stored before the provider is started, so it is in place even if the video finishes during the
  // call.
  rewardedVideoFinishCallback = std::move(callback);
  picked->ShowRewardedVideo();
  ++PopVideoTimes;
  announce(*picked, AdEvent::rewardvideo_opened);
}

void AdSdk::ShowSwitchMenuVideo() {
  if (isKilled()) return cancel();
  if (!IsAdConfInited() || !adConfig->showRewardedVideo || awaitsRating()) return;
  // The stored time carries the interval over a restart. Text that does not parse leaves lastDT
  // unchanged.
  if (const auto stored = GameSaveData::Instance().Load<std::string>(lastVideoKey))
    lastDT = engine::DateTime::parse(*stored).value_or(lastDT);
  // The bound is inclusive, so with an interval of 10 a video offered exactly 10 minutes ago still
  // blocks the next.
  if (minutesSince(lastDT) <= adConfig->menuVideoInterval || !IsVideoReady()) return;
  // Noted before the request, so the interval runs from the offer even if ShowRewardedVideo then
  // refuses it because of the cap.
  noteVideoOffered();
  ShowRewardedVideo();
}

void AdSdk::noteVideoOffered() {
  lastDT = world().clock.now();
  GameSaveData::Instance().Save(lastVideoKey, lastDT.format());
}

}  // namespace VelmoraSDK
