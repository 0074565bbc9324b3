/*
 * Creates the one backend and the four services that work on it. The backend comes first because
 * each service is handed a reference to it.
 */
#include "services/local/backend/BackendServices.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "services/Settings.h"
#include "services/local/backend/LocalBackend.h"
#include "services/local/backend/LocalBoardDatabase.h"
#include "services/local/backend/LocalCloudStorage.h"
#include "services/local/backend/LocalSignIn.h"
#include "services/local/backend/LocalSocialNetwork.h"

void provideBackendServices() {
  engine::World& world = engine::world();
  const std::filesystem::path& dataDir = world.options.dataDir;
  LocalBackend& backend =
      world.provide(std::make_shared<LocalBackend>(settings().servicesDir / "backend.db"));
  // The device is known by a hash of its data folder, so two games with separate data folders but
  // one services folder are different users of the same backend.
  world.provide<SignIn>(std::make_shared<LocalSignIn>(backend, engine::md5Hex(dataDir.native())));
  world.provide<BoardDatabase>(std::make_shared<LocalBoardDatabase>(backend));
  world.provide<CloudStorage>(std::make_shared<LocalCloudStorage>(backend));
  world.provide<SocialNetwork>(
      std::make_shared<LocalSocialNetwork>(backend, dataDir / "social_session.json"));
}
