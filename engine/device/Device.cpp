#include "engine/device/Device.h"

#include <unistd.h>

#include <cerrno>

#include "engine/device/Failure.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

std::filesystem::path writableFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (!failure && access(folder.c_str(), W_OK | X_OK) != 0) failure.assign(errno, std::generic_category());
  if (failure)
    throw FatalError(
        fmt::format("cannot write to the data folder {}: {}", folder.native(), failure.message()));
  return folder;
}

}  // namespace

Device::Device(DeviceOptions deviceOptions)
    : options(std::move(deviceOptions)),
      clock(options.clockStart, options.virtualTime),
      random(options.seed),
      resources(options.resourceDir),
      logOutput_(writableFolder(options.dataDir) / "game.log", options.developer && !options.virtualTime),
      store(options.dataDir),
      audio(resources, options.sound) {
  sweepDrafts(options.dataDir);  // Once the store has made sure that no other copy runs on the folder.
}

void Device::beginFrame(float realSeconds) {
  frameSeconds_ = realSeconds;
  clock.tick(realSeconds);
  // Virtual frames take no time, so thousands would pass before even a local server had answered.
  web.poll(/*patienceMillis=*/options.virtualTime ? 5 : 0);
  audio.tick(realSeconds);
}

void Device::endFrame() { store.tick(frameSeconds_); }

void Device::suspend(bool paused) {
  audio.setPaused(paused);
  if (paused) store.flush();
}

}  // namespace engine
