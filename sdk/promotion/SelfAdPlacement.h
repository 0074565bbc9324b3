#pragma once

#include "foundation/Singleton.h"
#include "sdk/promotion/PromotedApp.h"

struct SelfAdPlacementUnitData : VelmoraSDK::PromotedApp {
  /// File names by size key.
  std::map<std::string, std::vector<std::string>> pics;

  std::optional<VelmoraSDK::SelfAdUnit> GetAdAsset(std::string_view fromAd, int size) const;
  JSON_FIELDS(url, priority, id, title, desc, pics)
};

/// A catalogue of the maker's other apps, with pictures of fixed sizes to be placed among the game's own
/// cards. It leaves out this app and those that are installed.
class SelfAdPlacement : public Singleton<SelfAdPlacement> {
 public:
  /// On the game's messenger, once a catalogue with an app in it has loaded.
  static constexpr const char* AD_PLACEMENT_READY = "AD_PLACEMENT_READY";

  int cardIndex = -1;  ///< Of the first placement.
  int itemStep = -1;   ///< From one placement to the next.
  bool isEnabled = false;

  bool inited() const { return inited_; }
  static std::string ToString() { return "placement"; }

  void Init();
  std::optional<VelmoraSDK::SelfAdUnit> GetAvaiableAd(std::string_view adType, int size) const;
  const SelfAdPlacementUnitData* GetRandomAdUnit() const;
  /// Empty for an unknown size.
  static std::string_view GetKeyBySize(int size);

 private:
  Routine load(std::string body);

  std::vector<SelfAdPlacementUnitData> selfAdPlacementUnitList;
  bool inited_ = false;
};
