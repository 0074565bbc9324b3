#include "services/Settings.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"

std::string Settings::contentAddress(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  return contentUrl + std::string{path};
}

void Settings::load(const std::filesystem::path& file) {
  const auto text = engine::readFile(file);
  if (!text) return;
  const auto document = engine::json::Value::parse(*text);
  if (!document || !engine::json::get(*document, *this))
    engine::log::warn("{} is not a JSON object and is ignored", file.filename().string());
}

Settings& settings() { return engine::world().state<Settings>(); }
