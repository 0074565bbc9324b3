/*
 * Downloads a catalogue of icons and apps, fetches their pictures and draws among them by weight.
 * Init settles the addresses and starts the download, whose callback starts load; that adds first
 * the icons and then the apps, pausing after each entry. The catalogue counts as ready only after
 * every entry has been read, and the reward board is then asked to merge it. Draws see only
 * pictures that have a local path, so their results change as downloads finish.
 */
#include "sdk/promotion/SelfAd.h"

#include "foundation/AssetDownloader.h"
#include "sdk/SdkLog.h"
#include "sdk/WeightedChoice.h"
#include "sdk/config/Config.h"
#include "sdk/promotion/AdRewardBoard.h"
#include "services/Settings.h"

namespace VelmoraSDK {

struct SelfAd::AppEntry : SelfAdUnitData {
  std::vector<std::string> portrait;
  std::vector<std::string> landscape;

  void jsonFields(auto&& field) {
    PromotedApp::jsonFields(field);
    field("reward", reward);
    field("portrait_pic", portrait);
    // Keys are matched as spelt, so changing this one here alone would leave the landscape list
    // unfilled.
    field("lanscape_pic", landscape);
  }
};

struct SelfAd::Catalogue {
  std::string show;
  std::vector<std::string> icon;
  std::vector<AppEntry> app;
  JSON_FIELDS(show, icon, app)
};

namespace {

/// "file,priority,appId", of which only the file is required.
struct FileEntry {
  std::string name;
  int priority;
  std::string appId;
};

// "a.png,5,app" gives a priority of 5 and the id "app", while "a.png" alone gives a priority of 1
// and no id. A priority that cannot be read gives no entry, which makes the caller stop the whole
// load.
std::optional<FileEntry> parseEntry(std::string_view text) {
  const std::vector<std::string> parts = engine::split(text, ',');
  const auto priority = parts.size() > 1 ? engine::parseInt(parts[1]) : 1;
  if (priority) return FileEntry{parts[0], *priority, parts.size() > 2 ? parts[2] : ""};
  engine::log::warn("The promotions stop loading at '{}', whose priority is not a number", text);
  return std::nullopt;
}

std::string orDefault(const std::string& address, std::string_view path) {
  return address.empty() ? settings().contentAddress(path) : address;
}

}  // namespace

std::string SelfAdIconData::ToString() const {
  return fmt::format("SelfAdIconData id: {}, iconUrl: {}, isLoaded: {}, priority: {}", id,
                     isLoaded() ? localPath() : icon, isLoaded(), priority);
}

std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(std::string_view fromAd) const {
  const SelfAdUnitAsset* const asset = pickAsset();
  if (!asset) return std::nullopt;
  return promotion(*asset, fmt::format("{},{}", asset->assetName, fromAd));
}

void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
  const std::string address = orDefault(confUrl, "/remote_config/conf/normal.conf");
  mIconUrl = orDefault(iconUrl, "/remote_config/icon/");
  mPicUrl = orDefault(picUrl, "/remote_config/pic/");
  sdkLog("SelfAd Init, this.mConfUrl: {}", address);
  sdkLog("SelfAd Init, this.mIconUrl: {}", mIconUrl);
  sdkLog("SelfAd Init, this.mPicUrl: {}", mPicUrl);
  AssetDownloader::Instance().DownloadContent(address, 0, catalogueRetries, [this](const std::string& body) {
    sdkLog("AdSdk selfad DownloadContent content: {}", body);
    startRoutine(load(body));
  });
}

Routine SelfAd::load(std::string body) {
  const auto catalogue = readCatalogue<Catalogue>(body);
  if (!catalogue) co_return;

  selfAdIconList.clear();
  for (const std::string& entry : catalogue->icon) {
    // A bad entry ends the routine, not just this step. If the third of five icons is bad, the
    // first two stay in the list, but no app is added, the ready flag is not set here and the
    // reward board is not called.
    if (!addIcon(entry)) co_return;
    co_await nextTick();
  }
  for (const AppEntry& entry : catalogue->app) {
    if (!addApp(entry)) co_return;
    co_await nextTick();
  }
  // Anything but exactly "true" leaves the catalogue off. The flag must be set before the next
  // call, because the board checks it and otherwise does nothing.
  inited_ = catalogue->show == "true";
  AdRewardBoard::Instance().InitAds();
}

bool SelfAd::addIcon(std::string_view entry) {
  const auto file = parseEntry(entry);
  if (!file) return false;
  SelfAdIconData icon{{}, file->name, file->priority, file->appId};
  // The callback keeps its own copy of the icon. That copy shares the download's path, so the
  // broadcast icon carries the local path although it was captured before the download.
  icon.FetchPicture(mIconUrl, icon.icon, [icon, address = mIconUrl + icon.icon] {
    sdkLog("FetchPicture _picture = {}, localSavePath = {}", address, icon.localPath());
    world().sdkMessenger.broadcast<SelfAdIconData>(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, icon);
  });
  selfAdIconList.push_back(icon);
  return true;
}

bool SelfAd::addApp(const AppEntry& entry) {
  SelfAdUnitData app = entry;
  for (const std::string& picture :
       Config::current().AD_ORIENTATION == 1 ? entry.landscape : entry.portrait) {
    // An orientation of 1 takes the landscape files, any other value the portrait ones. One bad
    // picture entry keeps the whole app out of the list.
    const auto file = parseEntry(picture);
    if (!file) return false;
    app.assets.push_back({{}, file->name, file->priority, {}});
    // The download writes through the shared path, so it still reaches this picture after the app
    // has been moved into the list.
    app.assets.back().FetchPicture(mPicUrl, file->name);
  }
  selfAdUnitList.push_back(std::move(app));
  return true;
}

bool SelfAd::IsShowAd() const {
  if (!inited_) return false;
  const bool iconReady = std::ranges::any_of(selfAdIconList, &SelfAdIconData::isLoaded);
  const bool adReady = std::ranges::any_of(selfAdUnitList, &SelfAdUnitData::IsLoaded);
  sdkLog("selfAd IsShowAd iconReady = {}, adReady = {}", iconReady, adReady);
  // Both are needed: a loaded icon without any loaded app picture does not count, nor the reverse.
  return iconReady && adReady;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(std::string_view adType) const {
  const SelfAdUnitData* const app = GetRandomAdUnit();
  return app ? app->GetAdAsset(adType) : std::nullopt;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& iconData) const {
  // An icon without an app id may lead to any app that has a picture. One with an id leads to that
  // app alone, so the result is empty while the app has no loaded picture. The icon's file name
  // goes into the referrer as the placement.
  const SelfAdUnitData* const app =
      iconData.id.empty() ? GetRandomAdUnit() : GetAdUnitByBundleId(iconData.id);
  return app ? app->GetAdAsset(iconData.icon) : std::nullopt;
}

std::optional<SelfAdIconData> SelfAd::GetRandomIcon(std::string_view appId, bool needAdUnit) const {
  WeightedChoice<const SelfAdIconData> choice;
  for (const SelfAdIconData& icon : selfAdIconList) {
    if (!icon.isLoaded() || (!appId.empty() && appId != icon.id)) continue;
    // An icon that belongs to no app passes even when an app picture is asked for, since there is
    // no app to check.
    if (icon.id.empty() || !needAdUnit || GetAdUnitByBundleId(icon.id)) choice.add(icon, icon.priority);
  }
  const SelfAdIconData* const icon = choice.pick();
  if (!icon) return std::nullopt;
  // Each successful draw is announced, so calling this has an effect beyond its result although
  // the method is const.
  world().sdkMessenger.broadcast<SelfAdIconData>(SELFAD_ICON_SHOW, *icon);
  return *icon;
}

const SelfAdUnitData* SelfAd::GetRandomAdUnit() const {
  return pickApp(selfAdUnitList, "SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = ");
}

// If an id occurs twice, the first entry with a loaded picture wins. The pointer leads into the
// list and must not be kept while load may still add apps.
const SelfAdUnitData* SelfAd::GetAdUnitByBundleId(std::string_view id) const {
  for (const SelfAdUnitData& app : selfAdUnitList)
    if (app.id == id && app.IsLoaded()) return &app;
  return nullptr;
}

}  // namespace VelmoraSDK
