#pragma once

#include "foundation/Singleton.h"
#include "sdk/promotion/SelfAd.h"

namespace VelmoraSDK {

/// One app of the reward board.
struct AdRewardSave {
  enum State { APP_STATE_NOT_INTALL = 1, APP_STATE_INSTALLED = 2, APP_STATE_REWARED = 3 };

  std::string appId;
  int state = APP_STATE_NOT_INTALL;
  std::string version = "1.0";
  std::string title;
  std::string desc;
  std::string url;
  std::string icon;  ///< A local path, or empty.
  int reward = 0;
  JSON_FIELDS(appId, state, version, title, desc, url, icon, reward)
};

/// The stored list of promoted apps for whose installation the player may collect a reward, newest first.
/// An app that leaves the catalogue stays on it.
class AdRewardBoard : public Singleton<AdRewardBoard> {
 public:
  /// The list has been brought up to date in this run.
  bool inited() const { return inited_; }

  void InitAds();
  /// The apps whose reward has not been collected.
  std::vector<AdRewardSave> GetAdRewardList() const;
  static void OpenMarket(const std::string& url);
  void SetRewardGot(std::string_view appId);
  void RefreshAllState();
  void Save() const;

 protected:
  void awake() override;

 private:
  Routine AsyncInitAds();
  void OnAdIconDownload(const SelfAdIconData& icon);
  void noteInstalledApps();
  AdRewardSave* entryOf(std::string_view appId);

  std::optional<std::vector<AdRewardSave>> adRewardSave;
  bool inited_ = false;
};

}  // namespace VelmoraSDK
