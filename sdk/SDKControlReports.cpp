/*
 * Turns the events of ad providers into calls to the game's analytics services. An event is logged
 * by name first, then offered to three independent filters: a chain for full-screen opens and
 * finished videos, a table of design keys, and the report of a coming view. One event can pass
 * more than one of them, as interstitial_opened does, so they are separate steps and not one
 * switch.
 */
#include "foundation/Analytics.h"
#include "foundation/Utils.h"
#include "meta/shop/UIShop.h"
#include "sdk/SDKControl.h"
#include "shell/UIControl.h"

using VelmoraSDK::AdBase;
using VelmoraSDK::AdEvent;

namespace {

// Null marks an event that has no design key, such as ad_will_open or interstitial_closed, and the
// caller then sends no flow event.
const char* designKeyOf(AdEvent event) {
  switch (event) {
    case AdEvent::banner_request: return GAEvent::AD_BANNER_REQUEST;
    case AdEvent::banner_loaded: return GAEvent::AD_BANNER_LOADED;
    case AdEvent::banner_failed: return GAEvent::AD_BANNER_FAIL;
    case AdEvent::interstitial_request: return GAEvent::AD_INTERSTITIAL_REQUEST;
    case AdEvent::interstitial_loaded: return GAEvent::AD_INTERSTITIAL_LOADED;
    case AdEvent::interstitial_failed: return GAEvent::AD_INTERSTITIAL_FAIL;
    case AdEvent::interstitial_opened: return GAEvent::AD_INTERSTITIAL_OPEN;
    case AdEvent::rewardvideo_request: return GAEvent::AD_REWARDVIDEO_REQUEST;
    case AdEvent::rewardvideo_loaded: return GAEvent::AD_REWARDVIDEO_LOADED;
    case AdEvent::rewardvideo_failed: return GAEvent::AD_REWARDVIDEO_FAIL;
    case AdEvent::rewardvideo_opened: return GAEvent::AD_REWARDVIDEO_OPEN;
    case AdEvent::rewardvideo_finished: return GAEvent::AD_REWARDVIDEO_FINISH;
    default: return nullptr;
  }
}

/// Tells attribution and app analytics that a network's ad is about to open.
void reportAdView(const AdBase& provider) {
  for (const auto& [network, event] : {std::pair{"fb", "af_fb_ad_view"}, {"admob", "af_admob_ad_view"}}) {
    // The prefix match lets several ids share one network's events: "fb2" reports as "fb", and
    // "admobbid" as "admob".
    if (!provider.ToString().starts_with(network)) continue;
    sendAttribution(event, {{"af_ad_view", network}});
    FirebaseEvent::Instance().OnEvent(FirebaseEvent::AD_VIEW, {{FirebaseEvent::AD_VIEW, network}});
  }
}

}  // namespace

void SDKControl::OnAdSdkEventFire(const AdBase& provider, AdEvent event) {
  const std::string& id = provider.ToString();
  Utils::DebugLog(DebugType::STAT_INFO, fmt::format("ad event stat name={0};event={1}", id, nameOf(event)));
  // An interstitial reports a fixed placement, while a video reports the shop's situation as it
  // stands when the event arrives.
  if (event == AdEvent::interstitial_opened)
    TAEvent::SendAdEvent(TAEvent::AD_OPENED, TAEvent::AD_FULL, id, "GamePassIns");
  else if (event == AdEvent::rewardvideo_opened)
    TAEvent::SendAdEvent(TAEvent::AD_OPENED, TAEvent::AD_REWARDED, id, ui().uIShop->situation);
  else if (event == AdEvent::rewardvideo_finished)
    TAEvent::SendAdEvent(TAEvent::AD_FINISHED, TAEvent::AD_REWARDED, id, ui().uIShop->situation);
  if (const char* key = designKeyOf(event)) GAEvent::Instance().SendFlow(key, id);
  if (event == AdEvent::ad_will_open) reportAdView(provider);
}
