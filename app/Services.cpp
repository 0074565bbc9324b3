#include "app/Services.h"

#include "app/Options.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "services/Faults.h"
#include "services/Settings.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAppStore.h"
#include "services/local/LocalContentServer.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalPlatform.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalServicesCore.h"
#include "services/local/ads/LocalAdNetwork.h"
#include "services/local/ads/LocalAdRemoteConfig.h"
#include "services/local/ads/LocalConsent.h"
#include "services/local/backend/LocalBackend.h"
#include "services/local/backend/LocalBoardDatabase.h"
#include "services/local/backend/LocalCloudStorage.h"
#include "services/local/backend/LocalSignIn.h"
#include "services/local/backend/LocalSocialNetwork.h"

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

template <class Interface, class Implementation, class... Arguments>
void install(Arguments&&... arguments) {
  world().provide<Interface>(std::make_shared<Implementation>(std::forward<Arguments>(arguments)...));
}

void provideBackend(const fs::path& shared, const fs::path& device) {
  install<RemoteConfig, LocalRemoteConfig>(shared / "game_config.json", device / "active_config.json");
  LocalBackend& backend = world().provide(std::make_shared<LocalBackend>(shared / "backend.db"));
  install<SignIn, LocalSignIn>(backend, engine::service<ProductAnalytics>().deviceId());
  install<BoardDatabase, LocalBoardDatabase>(backend);
  install<CloudStorage, LocalCloudStorage>(backend);
  install<SocialNetwork, LocalSocialNetwork>(backend, device / "social_session.json");
}

void provideCommerce(const fs::path& shared, const fs::path& device) {
  install<ServicesCore, LocalServicesCore>();
  install<AppStore, LocalAppStore>(device / "store_ledger.json");
  install<AdRemoteConfig, LocalAdRemoteConfig>(shared / "ad_config.json");
  install<Consent, LocalConsent>(device);
  provideLocalAdNetworks();
}

}  // namespace

void provideServices(const Options& options) {
  // What a server would hold lies in the folder that games may share; what a device remembers, in its own.
  const fs::path& shared = options.servicesDir;
  const fs::path& device = world().options.dataDir;
  stockFolder(shared);
  configure(options);

  provideLocalAnalytics(shared);
  install<ContentServer, LocalContentServer>();
  install<Platform, LocalPlatform>();
  install<Notifications, LocalNotifications>();
  provideBackend(shared, device);
  provideCommerce(shared, device);
}

}  // namespace app
