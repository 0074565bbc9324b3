#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "engine/device/Log.h"
#include "engine/device/SetAside.h"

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

/// The same, for a file that only the game writes: one that is there but cannot be read is moved aside (see
/// `engine::moveFileAside`), so that the next write does not replace it.
template <class T>
std::optional<T> readOwnJsonFile(const std::filesystem::path& file) {
  auto result = readJsonFile<T>(file);
  std::error_code missing;
  if (result || !std::filesystem::exists(file, missing)) return result;
  try {
    engine::log::warn("{} is kept as {}", file.filename().native(),
                      engine::moveFileAside(file).filename().native());
  } catch (const std::filesystem::filesystem_error& failure) {
    engine::log::warn("{} cannot be set aside: {}", file.filename().native(), failure.code().message());
  }
  return result;
}

/// Replaces the whole file in one step.
template <class T>
bool writeJsonFile(const std::filesystem::path& file, const T& value) {
  return engine::writeFileAtomically(file, engine::json::write(value));
}
