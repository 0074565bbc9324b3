/*
 * Fetches the remote configuration and answers reads by key, from the service or, once that is in
 * use, from the CDN copy. Until a fetch succeeds, reads give an empty string. Each read of the ad
 * provider list also goes through a check that counts empty answers and finally asks the CDN.
 */
#include "sdk/config/ServicesRemoteConfig.h"

#include "sdk/SdkLog.h"

namespace VelmoraSDK {

void ServicesRemoteConfig::Init() {
  service<AdRemoteConfig>().fetch(*this, [this](const auto& response) { onFetchCompleted(response); });
}

void ServicesRemoteConfig::onFetchCompleted(const AdRemoteConfig::Response& response) {
  sdkLog("RemoteConfig origin: {}", response.succeeded ? "remote" : "default");
  sdkLog("RemoteConfig status: {}", response.succeeded ? "success" : "failed");
  sdkLog("RemoteConfig body: {}", response.body);
  if (!response.succeeded) return;
  ready = true;
  notify(onReady_);
}

std::string ServicesRemoteConfig::GetValue(const std::string& key) {
  std::string value;
  if (ready) value = isFromCDN ? GetValueFromCache(key) : service<AdRemoteConfig>().value(key);
  if (ready && !isFromCDN && key == "ad_provider") Check(value);
  sdkLog("RemoteConfig key = {}, ready = {}, value = {}", key, ready, value);
  return value;
}

// Only reads drive this; there is no timer. With empty lists at 0, 1, 3 and 4 seconds, the first
// is counted, the second ignored, the third merely clears the start time and the fourth is
// counted. After five counted reads the next one goes to the CDN without waiting.
void ServicesRemoteConfig::Check(std::string_view providerList) {
  if (!providerList.empty()) isAvailable = true;
  if (isAvailable) return;

  const double now = world().time.realNow;
  if (retryTimes >= maxRetryTimes) {
    FetchFromCDN();
  } else if (!retryStartTime) {
    ++retryTimes;
    retryStartTime = now;
  } else if (now - *retryStartTime >= retryDelay) {
    retryStartTime.reset();
  }
}

}  // namespace VelmoraSDK
