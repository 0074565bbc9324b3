/*
 * Loads the pictures of promoted apps, draws among the loaded ones by weight and builds the store
 * address for the one chosen. Whether a picture is loaded depends only on its local path, which
 * its copies share.
 */
#include "sdk/promotion/PromotedApp.h"

#include "engine/device/Files.h"
#include "foundation/AssetDownloader.h"
#include "services/ContentServer.h"
#include "services/Settings.h"

namespace VelmoraSDK {
namespace {

constexpr int pictureRetries = 1;

}  // namespace

void RemotePicture::FetchPicture(const std::string& folder, const std::string& name, Callback downloaded) {
  if (!staysInFolder(name)) return engine::log::warn("The promotion's file {} lies outside its folder", name);
  auto& downloader = AssetDownloader::Instance();
  *path_ = downloader.GetCachedAssetFilePath(folder + name);
  if (isLoaded()) return;
  // The callback holds the shared path and not the picture itself, so the picture may be moved or
  // destroyed before the download ends.
  downloader.DownloadFile(folder + name, 0, pictureRetries,
                          [target = path_, downloaded](const std::string& path) {
                            *target = path;
                            // The path is written first, so the callback already finds the picture
                            // loaded.
                            notify(downloaded);
                          });
}

bool PromotedApp::IsLoaded() const { return std::ranges::any_of(assets, &SelfAdUnitAsset::isLoaded); }

// The size must match exactly: the default picks only pictures stored without a size, as SelfAd's
// are, and not pictures of every size.
const SelfAdUnitAsset* PromotedApp::pickAsset(std::string_view size) const {
  WeightedChoice<const SelfAdUnitAsset> choice;
  for (const SelfAdUnitAsset& asset : assets)
    if (asset.isLoaded() && asset.size == size) choice.add(asset, asset.priority);
  return choice.pick();
}

SelfAdUnit PromotedApp::promotion(const SelfAdUnitAsset& asset, std::string_view campaign) const {
  const std::string referrer = fmt::format("utm_source={}&utm_campaign={}", settings().packageId, campaign);
  // The referrer contains "=" and "&" itself. Encoding turns "&utm_campaign" into
  // "%26utm_campaign", which keeps it one parameter of the store address.
  return {asset.assetName, url + "&referrer=" + engine::percentEncode(referrer), asset.localPath()};
}

}  // namespace VelmoraSDK
