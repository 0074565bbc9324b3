/*
 * Declares a remote configuration that keeps three stages of its values side by side: the
 * defaults, the text of a fetch and the parsed, activated values. The two later stages are
 * optional, so that having none is distinct from having an empty one.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/Json.h"
#include "services/RemoteConfig.h"

/// Fetches from a JSON file. A second file keeps the activated values for runs in which the fetch fails.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig(std::filesystem::path serverFile, std::filesystem::path activeFile);

  void checkDependencies(const engine::Tracked& owner,
                         std::function<void(const std::string& status)> done) override;
  void setDefaults(Values defaults, const engine::Tracked& owner, engine::Callback done) override;
  void fetch(const engine::Tracked& owner, engine::Callback done) override;
  void activate(const engine::Tracked& owner, engine::Callback done) override;
  // Returns a copy, which a later fetch does not alter.
  FetchInfo lastFetch() const override { return lastFetch_; }
  Value value(const std::string& key) const override;

 private:
  bool download();

  std::filesystem::path serverFile_;
  std::filesystem::path activeFile_;
  Values defaults_;
  std::optional<std::string> fetched_;
  std::optional<engine::json::Value> active_;
  FetchInfo lastFetch_;
};
