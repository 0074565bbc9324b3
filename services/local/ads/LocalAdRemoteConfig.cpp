/*
 * Answers fetches from a JSON file through a fault switch and keeps the parsed texts for later
 * lookups, which find nothing before the first successful fetch.
 */
#include "services/local/ads/LocalAdRemoteConfig.h"

#include "services/Faults.h"
#include "services/JsonFile.h"

void LocalAdRemoteConfig::fetch(const engine::Tracked& owner,
                                std::function<void(const Response&)> completed) {
  faults().answer(
      "ads.config", owner, [this, completed] { completed(download()); }, [completed] { completed({}); });
}

std::string LocalAdRemoteConfig::value(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string{} : found->second;
}

AdRemoteConfig::Response LocalAdRemoteConfig::download() {
  const auto values = readJsonFile<Values>(file_);
  // Returning here keeps the values of the last good fetch.
  if (!values) return {};
  values_ = *values;
  return {.succeeded = true, .body = engine::json::write(values_)};
}
