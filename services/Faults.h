#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

/// Switches that make the outside services misbehave. A test sets them, or "faults.json" in the services
/// folder does: `{"offline": true, "store.purchase": "fail", "cloud": "hang"}`. A switch also covers the
/// names below it: "cloud" covers "cloud.upload", unless that has its own.
class Faults {
 public:
  enum class Mode { Ok, Fail, Hang };

  /// Fails every request that has no switch of its own.
  bool offline = false;

  void set(std::string name, Mode mode) { switches_[std::move(name)] = mode; }
  Mode modeOf(std::string_view name) const;
  /// The same switches, for a request that the device answers by itself.
  Faults ignoringConnection() const;
  /// Adds the switches of the file, if there is one.
  void load(const std::filesystem::path& file);

  /// How a local service answers the request `name`: with `succeed` or `fail` in a later frame, `delay` real
  /// seconds from now, or never. Nothing runs once `owner` is gone.
  void answer(std::string_view name, const engine::Tracked& owner, engine::Callback succeed,
              engine::Callback fail = {}, float delay = 0) const;

 private:
  std::map<std::string, Mode, std::less<>> switches_;
};

Faults& faults();
/// What the device knows before it tries: false only while it is offline.
inline bool networkReachable() { return !faults().offline; }
