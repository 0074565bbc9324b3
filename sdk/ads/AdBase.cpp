/*
 * Holds what the ad providers share: reading their configuration, making the first requests and
 * keeping the banner's state. Init stores the callback, the weights and the unit ids before OnInit
 * sends its first event, because the requests depend on all three. Subclasses supply the Request
 * methods and report a banner's result through onBannerLoaded and onBannerFailed.
 */
#include "sdk/ads/AdBase.h"

#include "sdk/SdkLog.h"
#include "sdk/config/AdConfig.h"
#include "sdk/config/Config.h"

namespace VelmoraSDK {

std::string_view nameOf(AdEvent event) {
  // The order must match the enumerators of AdEvent, since the event's value is the index. A new
  // event needs its name at the same position; at() throws for a value beyond the list.
  static constexpr std::array names{
      "banner_loaded",       "banner_failed",        "interstitial_loaded", "interstitial_failed",
      "interstitial_opened", "interstitial_closed",  "rewardvideo_loaded",  "rewardvideo_failed",
      "rewardvideo_opened",  "rewardvideo_finished", "rewardvideo_closed",  "interstitial_request",
      "rewardvideo_request", "banner_request",       "ad_will_open",        "ad_closed"};
  return names.at(static_cast<std::size_t>(event));
}

void AdBase::Init(Node& go, const AdConfig* conf, bool gdprState, EventCallback callback) {
  gdprAgreeState = gdprState;
  eventCallback = std::move(callback);
  goParent = &go;
  GetPriority(*conf);
  readUnitIds(*conf);
  sdkLog("AdSdk Init {}, conf.showBanner: {}, conf.showInterstitial: {}, conf.showRewardedVideo: {}", id_,
         conf->showBanner, conf->showInterstitial, conf->showRewardedVideo);
  OnInit(*conf);
}

void AdBase::GetPriority(const AdConfig& conf) {
  const auto weight = [this](const OptionList& weights, const char* suffix) {
    // A missing key counts as weight 0, which keeps OnInit from requesting that format. For the id
    // "fb", the banner's key is "fb_b".
    return VelmoraUtils::ParserInt(weights.last(id_ + suffix).value_or(""), 0);
  };
  priorityBanner = weight(conf.GetBannerOpts(), "_b");
  priorityInterstitial = weight(conf.GetInterstitialOpts(), "_f");
  priorityVideo = weight(conf.GetVideoOpts(), "_v");
  sdkLog("AdSdk GetPriority {} priorityBanner = {}, priorityInterstitial = {}, priorityVideo = {}", id_,
         priorityBanner, priorityInterstitial, priorityVideo);
}

void AdBase::readUnitIds(const AdConfig& conf) {
  for (const auto& [key, value] : conf.GetAdConfiguration(id_ + "_ids")) {
    // An empty value leaves the member as it was.
    if (value.empty()) continue;
    if (key == id_ + "_b") idBanner = value;
    else if (key == id_ + "_f") idInterstitail = value;
    else if (key == id_ + "_v") idVideo = value;
    else if (key == "app_key") appKey = value;
  }
}

void AdBase::OnInit(const AdConfig& conf) {
  // The key is masked here because redacted only recognises the form "app_key=", which this line
  // does not use. An empty key still shows as empty.
  sdkLog(
      "AdSdk Init {}, appKey: {}, idInterstitail: {}, priorityInterstitial = {}, idVideo: {}, idBanner: {}"
      ", priorityVideo = {}",
      id_, appKey.empty() ? "" : hiddenInLog, idInterstitail, priorityInterstitial, idVideo, idBanner,
      priorityVideo);
  if (conf.showBanner && priorityBanner > 0) {
    // The request event goes out first, so it precedes any result the load may report.
    SafeCallback(AdEvent::banner_request);
    RequestBanner();
  }
  if (conf.showInterstitial && priorityInterstitial > 0) {
    SafeCallback(AdEvent::interstitial_request);
    RequestInterstitial();
  }
  if (conf.showRewardedVideo && priorityVideo > 0) {
    SafeCallback(AdEvent::rewardvideo_request);
    RequestVideo();
  }
}

Ad::Request AdBase::bannerRequest(std::string unitId) {
  return {AdFormat::Banner, std::move(unitId), Config::current().BANNER_POSITION == 1};
}

void AdBase::onBannerLoaded() {
  bannerRequesting = false;
  bannerFailedTimes = 0;
  bannerLoaded = true;
  SafeCallback(AdEvent::banner_loaded);
}

void AdBase::onBannerFailed(Ad& banner) {
  // While attempts remain, bannerRequesting stays true and holds off LoadBannerAgain. The third
  // failure in a row clears it. The failed event is sent for each attempt, retried or not.
  if (mayRetry(bannerFailedTimes)) banner.load();
  else bannerRequesting = false;
  SafeCallback(AdEvent::banner_failed);
}

}  // namespace VelmoraSDK
