#pragma once

#include "engine/device/Json.h"
#include "engine/device/SetAside.h"
#include "foundation/Singleton.h"

namespace json = engine::json;

/// Keeps small records (see `JSON_FIELDS`) as JSON in the key-value store, without a check value.
class GameSaveData : public Singleton<GameSaveData> {
 public:
  /// Nothing when the key is missing or empty, or (with a warning) when its text does not parse. Such a text
  /// is kept under "<name>_unreadable" (see `engine::setAsideText`), since the next save replaces it.
  template <class T>
  std::optional<T> Load(std::string_view name) const {
    const std::string text = GetData(name);
    if (text.empty()) return std::nullopt;
    auto record = json::read<T>(text);
    if (!record) {
      const std::string kept = engine::setAsideText(world().store, fmt::format("{}_unreadable", name), text);
      engine::log::warn("The stored record {} is unreadable and is ignored; it is kept as {}", name, kept);
    }
    return record;
  }

  /// Writes and flushes.
  template <class T>
  void Save(std::string_view name, const T& data) {
    DefaultSave(name, data);
    world().store.flush();
  }

  /// Leaves the flush to the store's schedule.
  template <class T>
  void DefaultSave(std::string_view name, const T& data) {
    world().store.setString(name, json::write(data));
  }

  bool Exist(std::string_view name) const { return world().store.has(name); }
  std::string GetData(std::string_view name) const { return world().store.getString(name); }
};

namespace VelmoraSDK {
using ::GameSaveData;
}
