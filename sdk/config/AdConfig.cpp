/*
 * Fetches the remote configuration and, once it arrives, copies the switches, pacing numbers and
 * provider list into plain members before telling the listeners. Other options stay in the source
 * and are parsed on request.
 */
#include "sdk/config/AdConfig.h"

#include "sdk/SdkLog.h"
#include "sdk/config/ServicesRemoteConfig.h"

namespace VelmoraSDK {
namespace {

void readSwitch(const OptionList& options, std::string_view key, bool& target) {
  // The last value counts. A missing key keeps the default, and anything but "1" switches off.
  if (const auto value = options.last(key)) target = *value == "1";
}

void readNumber(const OptionList& options, std::string_view key, int& target, int unreadable) {
  // Missing and unreadable differ: without "times" showInterval stays 0 and no interstitial shows,
  // while "times" of "x" makes it 3.
  if (const auto value = options.last(key)) target = VelmoraUtils::ParserInt(*value, unreadable);
}

}  // namespace

void AdConfig::Init() {
  SetDefaultValue();
  remoteConfig = std::make_unique<ServicesRemoteConfig>([this] { OnAdConfigReady(); });
  remoteConfig->Init();
}

void AdConfig::OnAdConfigReady() {
  // Must come before ParseProvider, because bidding changes the key it reads from "ad_provider" to
  // "ad_provider_abid".
  readSwitch(GetBiddingOpts(), "admob", hasAdmobBidding);
  ParseProvider();
  ParseAdOpts();
  world().sdkMessenger.broadcast<AdConfig*>(AD_CONFIG_INITED, this);
}

void AdConfig::OnAdmobReady(bool isBid) {
  sdkLog("CMP accept and admob ready");
  cmpReady = true;
  admobBiddingReady = isBid;
}

OptionList AdConfig::ParserParams(std::string_view paramStr) {
  const OptionList options{Utils::ParseUmengParam(paramStr)};
  // Hides app keys in the log alone; the returned list keeps their values.
  for (const auto& [key, value] : options)
    sdkLog("ParserParams key {}, val = {}", key, key.ends_with("app_key") ? hiddenInLog : value);
  return options;
}

void AdConfig::ParseProvider() {
  const std::string list = GetValue(forBidding("ad_provider"));
  // Without a list isInit stays false, though the ready message is still broadcast.
  if (list.empty()) return;
  for (std::string& id : ParserParams(list).switchedOn()) providers.push_back(std::move(id));
  isInit = true;
}

void AdConfig::ParseAdOpts() {
  const OptionList formats = GetOpts("ad_opts");
  readSwitch(formats, "banner_on", showBanner);
  readSwitch(formats, "full_on", showInterstitial);
  readSwitch(formats, "rewardedvideo_on", showRewardedVideo);

  const OptionList pacing = GetOpts("full_opts_extra");
  readNumber(pacing, "times", showInterval, 3);
  readNumber(pacing, "video_cap", showVideoTimes, 100);
  readNumber(pacing, "video_menu", menuVideoInterval, 10);
  readNumber(pacing, "delay", delay, 0);
  readNumber(pacing, "rewardedvideo", resumeVideo, 0);
}

}  // namespace VelmoraSDK
