/*
 * Answers questions about the ad layer's remote options, looking values up at the moment of
 * asking. Most getters take the first value of a key in the app options and turn it into a number,
 * with a fallback for a missing or unreadable one. The share, notification and address-filter
 * getters go through options(), which turns an absent configuration into an empty list, so their
 * built-in fallbacks cover that case too.
 */
#include "sdk/SdkLog.h"
#include "sdk/ads/AdSdk.h"
#include "services/Settings.h"

namespace VelmoraSDK {
namespace {

int numberOr(const std::optional<std::string>& text, int fallback) {
  return VelmoraUtils::ParserInt(text.value_or(""), fallback);
}

/// Nothing unless every entry is a number.
std::optional<std::vector<int>> parseHours(std::string_view list) {
  std::vector<int> hours;
  // One bad entry discards the whole list: "24,x" gives nothing, not {24}.
  for (const std::string& entry : engine::split(list, ',')) {
    const auto number = engine::parseInt(entry);
    if (!number) return std::nullopt;
    hours.push_back(*number);
  }
  return hours;
}

}  // namespace

OptionList AdSdk::options(OptionList (AdConfig::*reader)() const) const {
  return adConfig ? std::invoke(reader, *adConfig) : OptionList{};
}

void AdSdk::readAppOptions() {
  // A repeated key is applied in list order, so the later value wins, and an unreadable number
  // keeps what the member held before.
  for (const auto& [key, value] : appOptions()) {
    if (key == "switch_menu") switchMenu = numberOr(value, switchMenu);
    else if (key == "ad_after_rate") adAfterRate = numberOr(value, adAfterRate);
    else if (key == "contact_email") email = value;
  }
}

bool AdSdk::IsShowProvider(std::string_view id) const {
  return IsAdConfInited() && holds(adConfig->providers, id);
}

std::string AdSdk::GetOnlineParam(const std::string& key) const {
  return IsAdConfInited() ? adConfig->GetValue(key) : "";
}

int AdSdk::GetCmpConfig() const {
  // Empty values are passed over, and the first non-empty one decides: "" followed by "2" gives 2.
  for (const std::string& rate : appOptions().all("show_cmp"))
    if (!rate.empty()) return numberOr(rate, 0);
  return 0;
}

int AdSdk::GetAdLoadingDuration() const {
  const int duration = numberOr(appOptions().first("ad_loading"), 1);
  sdkLog("AdSdk ad_loading duration = {}", duration);
  return duration;
}

int AdSdk::GetRatePopTimes() const { return numberOr(appOptions().first("rate_pop"), 0); }

int AdSdk::GetRedirectType() const { return numberOr(appOptions().first("force_redirect"), 0); }

std::string AdSdk::GetRedirectUrl() const { return appOptions().first("redirect_url").value_or(""); }

bool AdSdk::IsSkipAd() const {
  const auto version = appOptions().first("skip_ad");
  if (!version) return false;
  sdkLog("AdSdk Application.version = {}, skip_ad version = {}", settings().version, *version);
  // Compared as text, so "1.2" does not match a version of "1.2.0".
  return *version == settings().version;
}

std::string AdSdk::GetFbShareUrl() const {
  return options(&AdConfig::GetFBShareOpts).last("url").value_or(settings().shareUrl);
}

std::vector<int> AdSdk::GetNotificationContent() const {
  std::vector<int> hours{24, 72, 120, 360, 480, 600};
  bool switchedOn = false;
  for (const auto& [key, value] : options(&AdConfig::GetNotification)) {
    // Order matters: "timespan" counts after an "exe" of 1 and is passed over before it. With
    // "exe" 1 and then "timespan" "12,48" the result is {12, 48}; an unreadable list leaves the
    // hours as they were.
    if (key == "exe") switchedOn = value == "1";
    else if (key == "timespan" && switchedOn) hours = parseHours(value).value_or(hours);
  }
  return hours;
}

bool AdSdk::IsFilterIp() const {
  // A missing "exe" counts as 1, so the filter is on until the configuration turns it off.
  return options(&AdConfig::GetIpFilterOpts).first("exe").value_or("1") == "1";
}

std::string AdSdk::GetCheckUrl() const {
  return options(&AdConfig::GetIpFilterOpts).first("check").value_or("");
}

}  // namespace VelmoraSDK
