/*
 * Boots a game in stages, so that the config, content, stored keys and faults of a run are in
 * place before the boot is finished. A non-empty fault set adds a restart, and the boot is
 * completed last. After that, one helper plays a level through to the ad that follows, and another
 * reads the addresses back from the recorded events.
 */
#include "tests/sdk/AdGame.h"

#include "engine/device/Files.h"
#include "engine/device/Json.h"

namespace {

void amendConfig(const std::filesystem::path& file, std::map<std::string, std::string> values) {
  // merge() adds just the keys that are absent, so the values of the test win over those in the
  // file.
  values.merge(engine::json::read<decltype(values)>(engine::readFile(file).value()).value());
  engine::writeFileAtomically(file, engine::json::write(values));
}

}  // namespace

AdGame::AdGame(const AdSetup& setup)
    : Game({.level = setup.level,
            .developer = setup.developer,
            .boot = false,
            .dismissesInterruptions = false}) {
  amendConfig(options().servicesDir / "ad_config.json", setup.config);
  for (const auto& [path, body] : setup.content)
    engine::writeFileAtomically(options().servicesDir / "content" / path, body);
  for (const auto& [key, value] : setup.store) world().store.setString(key, value);
  if (!setup.faults.empty()) {
    // Through the file, since some services are asked as the world is being made.
    engine::writeFileAtomically(options().servicesDir / "faults.json", engine::json::write(setup.faults));
    Driver::restart();
  }
  faults().offline = setup.offline;
  finishBoot(*this);
}

std::string AdGame::winAndGoOn() {
  player.enterLevel();
  player.solve();
  player.awaitVictory();
  // Counted before the tap, since the wait below looks for a rise that this tap causes.
  const int opportunities = user().OpenAds;
  tap("next");
  // A gift box flies its coins first.
  waitUntil([&] { return user().removeAD || user().OpenAds > opportunities; }, "the opportunity for an ad");
  wait(1.5f);
  for (const char* ad : {"testAd", "promotion"})
    if (shows(ad)) return ad;
  return {};
}

std::vector<std::string> AdGame::openedAddresses() const {
  std::vector<std::string> addresses;
  for (const auto& entry : sent("open", "platform")) addresses.push_back(entry["address"]);
  return addresses;
}
