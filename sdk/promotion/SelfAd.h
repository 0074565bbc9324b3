#pragma once

#include "foundation/Singleton.h"
#include "sdk/promotion/PromotedApp.h"

namespace VelmoraSDK {

struct SelfAdIconData : RemotePicture {
  /// On the ad layer's messenger, with the `SelfAdIconData`; not for an icon that came from the cache.
  static constexpr const char* AD_ICON_DOWNLOAD_COMPLETED = "AD_ICON_DOWNLOAD_COMPLETED";

  std::string icon;  ///< The file's name.
  int priority = 1;
  std::string id;  ///< Of its app; empty when it stands for any.

  std::string ToString() const;
};

struct SelfAdUnitData : PromotedApp {
  int reward = 0;

  /// `fromAd` names the placement in the referrer.
  std::optional<SelfAdUnit> GetAdAsset(std::string_view fromAd) const;
};

/// The catalogue of the maker's other apps, from which the game's own interstitials are drawn.
class SelfAd : public Singleton<SelfAd> {
 public:
  /// On the ad layer's messenger, with the `SelfAdIconData` that was drawn.
  static constexpr const char* SELFAD_ICON_SHOW = "selfAdIconShow";

  /// The catalogue has loaded, and is switched on.
  bool inited() const { return inited_; }

  /// An empty address stands for the content server's own.
  void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
  bool IsShowAd() const;
  std::optional<SelfAdUnit> GetAvaiableAd(std::string_view adType) const;
  std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& iconData) const;
  /// Among the icons of that app, or among all for an empty id. `needAdUnit` leaves out those of apps that
  /// have no picture yet.
  std::optional<SelfAdIconData> GetRandomIcon(std::string_view appId, bool needAdUnit) const;
  /// Every app, loaded or not.
  std::vector<SelfAdUnitData> GetAvailableInstallAds() const { return selfAdUnitList; }

 private:
  struct AppEntry;
  struct Catalogue;

  Routine load(std::string body);
  bool addIcon(std::string_view entry);
  bool addApp(const AppEntry& entry);
  const SelfAdUnitData* GetRandomAdUnit() const;
  const SelfAdUnitData* GetAdUnitByBundleId(std::string_view id) const;

  std::vector<SelfAdIconData> selfAdIconList;
  std::vector<SelfAdUnitData> selfAdUnitList;
  std::string mIconUrl;
  std::string mPicUrl;
  bool inited_ = false;
};

}  // namespace VelmoraSDK
