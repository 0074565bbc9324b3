#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "sdk/config/RemoteConfigProvider.h"
#include "services/AdRemoteConfig.h"

namespace VelmoraSDK {

/// Answers from the remote-config service. If that keeps having no provider list, asks for the fallback file.
class ServicesRemoteConfig final : public RemoteConfigProvider {
 public:
  /// `onReady` runs after every successful fetch.
  explicit ServicesRemoteConfig(engine::Callback onReady) : onReady_(std::move(onReady)) {}

  void Init() override;
  std::string GetValue(const std::string& key) override;

 private:
  static constexpr double retryDelay = 3;  ///< The least seconds between two counted reads.
  static constexpr int maxRetryTimes = 5;

  void onFetchCompleted(const AdRemoteConfig::Response& response);
  void Check(std::string_view providerList);

  engine::Callback onReady_;
  int retryTimes = 0;
  std::optional<double> retryStartTime;
  bool isAvailable = false;
};

}  // namespace VelmoraSDK
