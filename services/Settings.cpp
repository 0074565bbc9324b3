/*
 * Joins content paths to the base address and lays a file's overrides over the defaults.
 */
#include "services/Settings.h"

#include "engine/core/World.h"
#include "services/JsonFile.h"

std::string Settings::contentAddress(std::string_view path) const {
  // The base already ends with a slash.
  if (path.starts_with('/')) path.remove_prefix(1);
  return contentUrl + std::string{path};
}

void Settings::load(const std::filesystem::path& file) {
  if (const auto overrides = readJsonObject(file)) engine::json::get(*overrides, *this);
}

Settings& settings() { return engine::world().state<Settings>(); }
