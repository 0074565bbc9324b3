#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/Files.h"
#include "engine/device/Json.h"

/// Nothing when the file is missing or, with a warning, when it holds no JSON object.
std::optional<engine::json::Value> readJsonObject(const std::filesystem::path& file);

/// The same, as a record (see `JSON_FIELDS`) or a map.
template <class T>
std::optional<T> readJsonFile(const std::filesystem::path& file) {
  const auto object = readJsonObject(file);
  T result{};
  if (!object || !engine::json::get(*object, result)) return std::nullopt;
  return result;
}

/// Replaces the whole file in one step.
template <class T>
bool writeJsonFile(const std::filesystem::path& file, const T& value) {
  return engine::writeFileAtomically(file, engine::json::write(value));
}
