#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/device/Audio.h"
#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/device/Resources.h"
#include "engine/device/Store.h"
#include "engine/device/Web.h"

namespace engine {

struct DeviceOptions {
  std::filesystem::path dataDir;  ///< Made if it is missing.
  std::filesystem::path resourceDir;
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> clockStart;  ///< Local time.
  bool virtualTime = false;            ///< The clock moves only with the frames.
  bool sound = false;
  bool developer = false;
};

/// All that the program has of the machine, the screen and the pointer aside.
class Device {
 public:
  /// Throws `FatalError` for a missing resource folder, or a data folder that is unwritable or in use.
  explicit Device(DeviceOptions deviceOptions);

  const DeviceOptions options;
  Clock clock;
  Random random;
  Resources resources;

 private:
  log::Output logOutput_;  // Before the members that log as they come and go.

 public:
  Store store;
  Web web;
  Audio audio;

 protected:
  /// Moves the clock, the web requests and the sounds on.
  void beginFrame(float realSeconds);
  /// The store's scheduled write.
  void endFrame();
  /// Holds or resumes all sound. Pausing also flushes the store.
  void suspend(bool paused);

 private:
  float frameSeconds_ = 0;
};

}  // namespace engine
