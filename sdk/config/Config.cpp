/*
 * Loads the packaged settings once from a JSON resource and copies them into the shared Config,
 * which lives in the world's state.
 */
#include "sdk/config/Config.h"

#include "engine/device/Json.h"
#include "sdk/SdkLog.h"

namespace VelmoraSDK {
namespace {

struct ConfigObject {
  int BannerPosition = 0;
  int AdOrientation = 0;
  int BiddingTimeout = 0;
  JSON_FIELDS(BannerPosition, AdOrientation, BiddingTimeout)
};

void UpdateConfig(const ConfigObject& file) {
  // Filled by position, so this order must follow the member order of Config.
  Config::current() = {file.BannerPosition, file.AdOrientation, file.BiddingTimeout};
}

}  // namespace

Config& Config::current() { return world().state<Config>(); }

bool Config::Init() {
  sdkLog("VelmoraSDK Version:{}", VERSION);
  const auto text = world().resources.text("VelmoraSDKConfig/config");
  // A missing resource is read as empty text and so fails like a malformed one. Config then keeps
  // its previous values.
  const auto file = engine::json::read<ConfigObject>(text.value_or(""));
  if (!file) {
    engine::log::error("The ad layer's settings file is unreadable");
    return false;
  }
  sdkLog("VelmoraSDK configObject:{}...{}", file->BannerPosition, file->AdOrientation);
  UpdateConfig(*file);
  return true;
}

}  // namespace VelmoraSDK
