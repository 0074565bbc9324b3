#include "app/Services.h"

#include "app/Options.h"
#include "engine/core/World.h"
#include "services/Faults.h"
#include "services/Settings.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAppStore.h"
#include "services/local/LocalContentServer.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalPlatform.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/ads/AdServices.h"
#include "services/local/backend/BackendServices.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::world;

/// Copies the shipped files that the folder lacks. Those it has may have been edited, and stay.
void stockFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error)
    fs::copy(world().resources.root() / "services", folder,
             fs::copy_options::recursive | fs::copy_options::skip_existing, error);
  if (error) engine::log::warn("The services folder could not be set up: {}", error.message());
}

void configure(const Options& options) {
  settings().servicesDir = options.servicesDir;
  settings().contentUrl = options.contentUrl;
  settings().version = LEXMARROW_VERSION;
  settings().load(options.servicesDir / "settings.json");
  faults().load(options.servicesDir / "faults.json");
}

}  // namespace

void provideServices(const Options& options) {
  stockFolder(options.servicesDir);
  configure(options);

  provideLocalAnalytics(options.servicesDir);
  world().provide<ContentServer>(std::make_shared<LocalContentServer>());
  world().provide<Platform>(std::make_shared<LocalPlatform>());
  provideBackendServices();
  provideAdServices();
  world().provide<Notifications>(std::make_shared<LocalNotifications>());
  // What these two remember belongs to the device, not to the backend.
  const fs::path& device = world().options.dataDir;
  world().provide<AppStore>(std::make_shared<LocalAppStore>(device / "store_ledger.json"));
  world().provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>(options.servicesDir / "game_config.json",
                                                                    device / "active_config.json"));
}

}  // namespace app
