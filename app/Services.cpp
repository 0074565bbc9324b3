#include "app/Services.h"

#include "app/Options.h"
#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "engine/device/SetAside.h"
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

/// Whether a copy cuts the shipped file short in the middle of a line (or of a picture), as a full disk or a
/// crash leaves it. One cut where a line ends may be an edit that drops the last lines.
bool isCut(std::string_view shipped, std::string_view copy) {
  return copy.size() < shipped.size() && shipped.starts_with(copy) && !copy.ends_with('\n');
}

/// Whether a copy of the shipped file has been cut short or emptied, as a full disk or a crash leaves it, or
/// holds only the zeros that a power cut can leave in a file whose data never reached the disk. An edited one
/// is left alone as long as it still reads as what was shipped.
bool isSpoilt(std::string_view shipped, const std::optional<std::string>& copy) {
  if (!copy || copy->empty() || isCut(shipped, *copy)) return true;
  if (std::ranges::all_of(*copy, [](char byte) { return byte == '\0'; })) return true;
  const auto original = engine::json::Value::parse(shipped);
  if (!original) return false;
  const auto document = engine::json::Value::parse(*copy);
  return !document || (original->isObject() && !document->isObject());
}

/// Copies a shipped file that the folder lacks, or whose copy is spoilt: that one is moved aside first. Those
/// that it has may have been edited, and stay.
void stockFile(const fs::path& shipped, const fs::path& target) {
  const std::optional<std::string> original = engine::readFile(shipped);
  if (!original)
    throw fs::filesystem_error("cannot read", shipped, std::make_error_code(std::errc::io_error));
  if (fs::exists(target)) {
    if (!isSpoilt(*original, engine::readFile(target))) return;
    engine::log::warn("{} was damaged and is shipped afresh; the damaged one is kept as {}",
                      target.filename().native(), engine::moveFileAside(target).filename().native());
  }
  engine::writeFileAtomically(target, *original);
}

/// Each file on its own: one that cannot be read or set aside is no reason to leave the others unshipped.
void stockFolder(const fs::path& folder) {
  const fs::path shipped = world().resources.root() / "services";
  try {
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
      const fs::path target = folder / entry.path().lexically_relative(shipped);
      try {
        if (entry.is_regular_file()) stockFile(entry.path(), target);
      } catch (const fs::filesystem_error& error) {
        engine::log::warn("{} could not be shipped: {}", target.native(), error.code().message());
      }
    }
  } catch (const fs::filesystem_error& error) {
    engine::log::warn("The services folder could not be set up: {}", error.code().message());
  }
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
  engine::sweepDrafts(shared);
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
