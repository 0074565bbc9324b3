#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Json.h"
#include "sdk/SdkLog.h"
#include "sdk/WeightedChoice.h"

// What the two catalogues of the maker's other apps have in common.
namespace VelmoraSDK {

/// The promotion chosen for one showing.
struct SelfAdUnit {
  std::string assetName;
  std::string url;      ///< The store address, with a referrer.
  std::string texture;  ///< The picture's local path.
};

/// A picture of the content server. Copies share its download.
class RemotePicture {
 public:
  /// Takes it from the cache, or else downloads it and then calls back. A `name` that would lead out of the
  /// `folder` is never loaded.
  void FetchPicture(const std::string& folder, const std::string& name, Callback downloaded = {});

  bool isLoaded() const { return !path_->empty(); }
  const std::string& localPath() const { return *path_; }

 private:
  std::shared_ptr<std::string> path_ = std::make_shared<std::string>();
};

struct SelfAdUnitAsset : RemotePicture {
  std::string assetName;
  int priority = 1;
  std::string size;  ///< Such as "400x400", for placements.
};

/// One promoted app.
struct PromotedApp {
  std::string url;  ///< Its store address, which has a query already.
  int priority = 0;
  std::string id;
  std::string title;
  std::string desc;
  std::vector<SelfAdUnitAsset> assets;

  bool IsLoaded() const;
  /// Draws one of the loaded pictures of that size by weight.
  const SelfAdUnitAsset* pickAsset(std::string_view size = {}) const;
  SelfAdUnit promotion(const SelfAdUnitAsset& asset, std::string_view campaign) const;
  JSON_FIELDS(url, priority, id, title, desc)
};

/// Draws one of the apps that have a picture, by weight.
template <class App>
const App* pickApp(const std::vector<App>& apps, std::string_view logPrefix) {
  WeightedChoice<const App> choice;
  for (const App& app : apps) {
    if (app.IsLoaded()) choice.add(app, app.priority);
    sdkLog("{}{}, total = {}", logPrefix, app.IsLoaded(), choice.total());
  }
  return choice.pick();
}

/// Further attempts after a failed download of a catalogue.
inline constexpr int catalogueRetries = 3;

/// Nothing for an empty or null body, or, with a warning, for one that is not a catalogue.
template <class Catalogue>
std::optional<Catalogue> readCatalogue(std::string_view body) {
  if (body.empty() || engine::trim(body) == "null") return std::nullopt;
  auto catalogue = engine::json::read<Catalogue>(body);
  if (!catalogue) engine::log::warn("A catalogue of promotions is not a JSON object and is ignored");
  return catalogue;
}

/// Catalogues are worked through an entry at a time, this far apart.
inline engine::Wait nextTick() { return seconds(0.02f); }

}  // namespace VelmoraSDK
