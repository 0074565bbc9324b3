/*
 * Reads the placement options from the ad config, downloads a catalogue of apps with pictures for
 * several sizes and draws one for a placement. Init does nothing while there is no ad config.
 * Loading leaves out the game itself and apps already installed, and announces the list after its
 * last entry. A draw picks the app first and a picture of the wanted size second, so it can come
 * back empty although another app has a fitting picture.
 */
#include "sdk/promotion/SelfAdPlacement.h"

#include "foundation/AssetDownloader.h"
#include "sdk/ads/AdSdk.h"
#include "services/ContentServer.h"
#include "services/Settings.h"

using VelmoraSDK::sdkLog;
using VelmoraSDK::SelfAdUnit;

namespace {

// All pictures weigh the same, so two files listed under one size of an app are equally likely.
constexpr int pictureWeight = 100;

struct Placements {
  std::string show;
  std::vector<SelfAdPlacementUnitData> adunits;
  JSON_FIELDS(show, adunits)
};

/// An empty value changes nothing.
bool readNumber(const std::string& value, int& target) {
  // For an empty value the target's present number stands in, so it is written back unchanged and
  // counts as read.
  const auto number = value.empty() ? target : engine::parseInt(value);
  if (number) target = *number;
  else engine::log::warn("The placements do not start: '{}' is not a number", value);
  return number.has_value();
}

SelfAdPlacementUnitData withPictures(SelfAdPlacementUnitData app) {
  // Such an app is still added to the list, but without pictures it never counts as loaded, so no
  // draw can choose it.
  if (!staysInFolder(app.id)) return app;
  const std::string folder = settings().contentAddress("/velmora/" + app.id + "/");
  for (const auto& [size, files] : app.pics) {
    for (const std::string& file : files) {
      app.assets.push_back({{}, file, pictureWeight, size});
      app.assets.back().FetchPicture(folder, file);
    }
  }
  return app;
}

}  // namespace

std::optional<SelfAdUnit> SelfAdPlacementUnitData::GetAdAsset(std::string_view fromAd, int size) const {
  const auto* const asset = pickAsset(SelfAdPlacement::GetKeyBySize(size));
  if (!asset) return std::nullopt;
  return promotion(*asset, fmt::format("native,{}", fromAd));
}

void SelfAdPlacement::Init() {
  const auto& config = VelmoraSDK::AdSdk::Instance().adConfig;
  if (!config) return;
  std::string address;
  for (const auto& [key, value] : config->GetPlacementOpts()) {
    if (key == "exe" && value == "1") isEnabled = true;
    if (key == "conf") address = value;
    // A value that is not a number ends Init before any download, even if "exe" has already
    // switched the placements on.
    if (key == "card_index" && !readNumber(value, cardIndex)) return;
    if (key == "item_step" && !readNumber(value, itemStep)) return;
  }
  if (!isEnabled) return;

  if (address.empty()) address = settings().contentAddress("/velmora/conf/tessellane.conf");
  sdkLog("SelfAdPlacement Init, this.mConfUrl: {}", address);
  auto& downloader = VelmoraSDK::AssetDownloader::Instance();
  downloader.DownloadContent(address, 0, VelmoraSDK::catalogueRetries, [this](const std::string& body) {
    sdkLog("AdSdk SelfAdPlacement DownloadContent content: {}", body);
    startRoutine(load(body));
  });
}

Routine SelfAdPlacement::load(std::string body) {
  const auto placements = VelmoraSDK::readCatalogue<Placements>(body);
  if (!placements) co_return;
  for (const SelfAdPlacementUnitData& app : placements->adunits) {
    if (app.id != settings().packageId && !Utils::IsPackageInstalled(app.id))
      selfAdPlacementUnitList.push_back(withPictures(app));
    co_await VelmoraSDK::nextTick();
  }
  engine::log::info("SelfAdPlacement Fetch count: {}", selfAdPlacementUnitList.size());
  // If every app was left out, the flag stays as it was and no event is sent.
  if (selfAdPlacementUnitList.empty()) co_return;
  // The flag is set before the event, so a listener can rely on it. The event goes out whatever
  // the switch says; it means that the list is complete, not that it is on.
  inited_ = placements->show == "true";
  world().messenger.broadcast(AD_PLACEMENT_READY);
}

std::optional<SelfAdUnit> SelfAdPlacement::GetAvaiableAd(std::string_view adType, int size) const {
  const SelfAdPlacementUnitData* const app = GetRandomAdUnit();
  return app ? app->GetAdAsset(adType, size) : std::nullopt;
}

const SelfAdPlacementUnitData* SelfAdPlacement::GetRandomAdUnit() const {
  return pickApp(selfAdPlacementUnitList,
                 "SelfAdPlacement GetRandomAdUnit SelfAdPlacementUnitData.IsLoaded() = ");
}

std::string_view SelfAdPlacement::GetKeyBySize(int size) {
  constexpr std::array keys{"720x1280", "1280x720", "550x300", "400x400"};
  // A size of 2 gives "550x300", while -1 or 4 gives an empty key instead of reading past the
  // array. The views point to string literals, so they outlive the local array.
  return size >= 0 && size < std::ssize(keys) ? keys[size] : "";
}
