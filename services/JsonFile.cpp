/*
 * Reads and parses a file, letting through only a JSON object.
 */
#include "services/JsonFile.h"

#include "engine/core/World.h"

std::optional<engine::json::Value> readJsonObject(const std::filesystem::path& file) {
  const auto text = engine::readFile(file);
  // An unreadable file gives no warning here, unlike unusable content such as `[1]`.
  if (!text) return std::nullopt;
  auto document = engine::json::Value::parse(*text);
  if (document && document->isObject()) return document;
  engine::log::warn("{} is not a JSON object and is ignored", file.filename().string());
  return std::nullopt;
}
