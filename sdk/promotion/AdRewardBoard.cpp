/*
 * Keeps a saved list of promoted apps and how far each has come towards its reward. On awake it
 * loads the record, marks apps that have since been installed and listens for icon downloads;
 * InitAds later merges the catalogue in, one app at a time, and only then does the list become
 * available to callers. While the optional list has no value, lookups find nothing and Save writes
 * nothing.
 */
#include "sdk/promotion/AdRewardBoard.h"

#include "foundation/GameSaveData.h"
#include "services/Platform.h"
#include "services/Settings.h"

namespace VelmoraSDK {
namespace {

constexpr const char* saveKey = "AdRewardSave";

// An app that is already on the device starts as installed, without passing through the first
// state.
AdRewardSave newEntry(const SelfAdUnitData& app, std::string icon) {
  return {.appId = app.id,
          .state = VelmoraUtils::IsPackageInstalled(app.id) ? AdRewardSave::APP_STATE_INSTALLED
                                                            : AdRewardSave::APP_STATE_NOT_INTALL,
          .title = app.title,
          .desc = app.desc,
          .url = fmt::format("{}&utm_source={}&utm_campaign=more", app.url, settings().packageId),
          .icon = std::move(icon),
          .reward = app.reward};
}

}  // namespace

void AdRewardBoard::awake() {
  auto& records = GameSaveData::Instance();
  adRewardSave = records.Load<std::vector<AdRewardSave>>(saveKey);
  // Tells an unreadable record from a missing one, which needs no log line. Both leave the list
  // without a value, so the merge builds it from nothing.
  if (!adRewardSave && !records.GetData(saveKey).empty())
    engine::log::info("AdRewardBoard load data exp: not a list of apps");
  noteInstalledApps();
  world().sdkMessenger.subscribe<SelfAdIconData>(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, *this,
                                                 [this](const auto& icon) { OnAdIconDownload(icon); });
}

void AdRewardBoard::InitAds() {
  // SelfAd calls this at the end of its loading, after setting the flag tested here; a catalogue
  // that is switched off leaves the stored list as it was.
  if (SelfAd::Instance().inited()) startRoutine(AsyncInitAds());
}

Routine AdRewardBoard::AsyncInitAds() {
  // Has to be read before emplace() gives the list a value, or a first run would look like an
  // update.
  const bool fromNothing = !adRewardSave;
  auto& entries = fromNothing ? adRewardSave.emplace() : *adRewardSave;
  const std::vector<SelfAdUnitData> apps = SelfAd::Instance().GetAvailableInstallAds();
  engine::log::info("InitAds allAds: {}", apps.size());
  for (const SelfAdUnitData& app : apps) {
    co_await nextTick();
    // Drawn and stored in one step: an icon that arrived in between would find no entry to fill in.
    const std::string icon =
        SelfAd::Instance().GetRandomIcon(app.id, false).value_or(SelfAdIconData{}).localPath();
    // A first list keeps the catalogue's order, while later newcomers go to the front: if A and B
    // are both new to a stored list of C, the result is B, A, C. A known app gets the newly drawn
    // icon even if that is empty; a later download fills it in.
    if (fromNothing) entries.push_back(newEntry(app, icon));
    else if (AdRewardSave* known = entryOf(app.id)) known->icon = icon;
    else entries.insert(entries.begin(), newEntry(app, icon));
    co_await nextTick();
  }
  Save();
  inited_ = true;
}

void AdRewardBoard::OnAdIconDownload(const SelfAdIconData& icon) {
  if (AdRewardSave* entry = entryOf(icon.id)) {
    entry->icon = icon.localPath();
    Save();
  }
}

std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
  // The first flag also guarantees that the list has a value, which the dereference below relies
  // on.
  if (!inited_ || !SelfAd::Instance().inited()) return {};
  std::vector<AdRewardSave> open = *adRewardSave;
  // The state is a plain integer from the save, so this keeps the two open states by name and
  // drops collected entries along with any unknown number.
  std::erase_if(open, [](const AdRewardSave& entry) {
    return entry.state != AdRewardSave::APP_STATE_NOT_INTALL &&
           entry.state != AdRewardSave::APP_STATE_INSTALLED;
  });
  return open;
}

void AdRewardBoard::OpenMarket(const std::string& url) { service<Platform>().openAddress(url); }

void AdRewardBoard::SetRewardGot(std::string_view appId) {
  if (AdRewardSave* entry = entryOf(appId)) entry->state = AdRewardSave::APP_STATE_REWARED;
  Save();
}

void AdRewardBoard::RefreshAllState() {
  VelmoraUtils::GetAllPackages();
  noteInstalledApps();
}

// States only move forward. A collected reward is left alone, and an app that is uninstalled later
// stays marked as installed.
void AdRewardBoard::noteInstalledApps() {
  if (!adRewardSave) return;
  for (AdRewardSave& entry : *adRewardSave)
    if (entry.state == AdRewardSave::APP_STATE_NOT_INTALL && VelmoraUtils::IsPackageInstalled(entry.appId))
      entry.state = AdRewardSave::APP_STATE_INSTALLED;
  Save();
}

// The pointer leads into the vector, so it must not be kept across a pause of the merge, where an
// insertion can move the entries.
AdRewardSave* AdRewardBoard::entryOf(std::string_view appId) {
  if (!adRewardSave) return nullptr;
  const auto found = std::ranges::find(*adRewardSave, appId, &AdRewardSave::appId);
  return found == adRewardSave->end() ? nullptr : &*found;
}

void AdRewardBoard::Save() const {
  if (adRewardSave) GameSaveData::Instance().Save(saveKey, *adRewardSave);
}

}  // namespace VelmoraSDK
