/*
 * Declares an ad configuration that parses its file on each fetch let through and looks up keys in
 * the values kept from the last successful one.
 */
#pragma once

#include <filesystem>
#include <map>

#include "services/AdRemoteConfig.h"

/// Serves the texts of a JSON object in a file.
class LocalAdRemoteConfig final : public AdRemoteConfig {
 public:
  explicit LocalAdRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

  void fetch(const engine::Tracked& owner, std::function<void(const Response&)> completed) override;
  std::string value(const std::string& key) const override;

 private:
  using Values = std::map<std::string, std::string>;

  Response download();

  std::filesystem::path file_;
  Values values_;
};
