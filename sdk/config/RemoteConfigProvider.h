#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/device/Json.h"

namespace VelmoraSDK {

/// A row of the fallback file. Only `key` and `value` count.
struct RemoteConfigObject {
  std::string key;
  std::string type;
  std::string value;
  std::string segment;
  std::string priority;
  JSON_FIELDS(key, type, value, segment, priority)
};

/// A source of the ad layer's remote values, which can fall back on a CSV file of the content server.
class RemoteConfigProvider : public engine::Tracked {
 public:
  virtual ~RemoteConfigProvider() = default;

  bool ready = false;      ///< A fetch has succeeded.
  bool isFromCDN = false;  ///< The fallback file has been read, and answers for every key from now on.

  virtual void Init() = 0;
  /// Empty for an unknown key, and until the source is ready.
  virtual std::string GetValue(const std::string& key) = 0;

  void FetchFromCDN();
  std::string GetValueFromCache(std::string_view key) const;

 private:
  std::vector<RemoteConfigObject> configs;
};

}  // namespace VelmoraSDK
