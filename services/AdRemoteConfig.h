#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

/// The ad layer's settings, as texts by key. Its fault switch is "ads.config".
class AdRemoteConfig {
 public:
  struct Response {
    bool succeeded = false;
    std::string body = "{}";  ///< JSON.
  };

  virtual ~AdRemoteConfig() = default;

  virtual void fetch(const engine::Tracked& owner, std::function<void(const Response&)> completed) = 0;
  /// Empty for a key that the last successful fetch did not bring.
  virtual std::string value(const std::string& key) const = 0;
};
