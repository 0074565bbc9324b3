/*
 * Puts a services core, an ad configuration, a consent service and the ad networks into the world,
 * the first three under the interfaces they implement. Answers of the core and the configuration
 * go through fault switches. A fetch that is let through reads the file anew and replaces the
 * values that value() looks up.
 */
#include "services/local/ads/AdServices.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "services/AdRemoteConfig.h"
#include "services/Faults.h"
#include "services/ServicesCore.h"
#include "services/Settings.h"
#include "services/local/ads/LocalAdNetwork.h"
#include "services/local/ads/LocalConsent.h"

namespace {

using engine::world;

class LocalServicesCore final : public ServicesCore {
 public:
  void initialize(const engine::Tracked& owner, engine::Callback ready, engine::Callback failed) override {
    faults().ignoringConnection().answer("core", owner, std::move(ready), std::move(failed));
  }
};

/// Serves the texts of a JSON object in a file.
class LocalAdRemoteConfig final : public AdRemoteConfig {
 public:
  explicit LocalAdRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

  void fetch(const engine::Tracked& owner, std::function<void(const Response&)> completed) override {
    faults().answer(
        "ads.config", owner, [this, completed] { completed(read()); }, [completed] { completed({}); });
  }
  std::string value(const std::string& key) const override {
    // An absent key yields an empty text, which the caller cannot tell from an empty value.
    const auto found = values_.find(key);
    return found == values_.end() ? std::string{} : found->second;
  }

 private:
  using Values = std::map<std::string, std::string>;

  Response read() {
    const std::string body = engine::readFile(file_).value_or("");
    const auto values = engine::json::read<Values>(body);
    if (!values) {
      engine::log::warn("{} is not a JSON object and is ignored", file_.filename().string());
      return {};
    }
    // Reached only with a readable object, so a failed fetch leaves the values of the last good
    // one in place. The body returned is the file's own text, not the parsed map written again.
    values_ = *values;
    return {true, body};
  }

  std::filesystem::path file_;
  Values values_;
};

}  // namespace

void provideAdServices() {
  world().provide<ServicesCore>(std::make_shared<LocalServicesCore>());
  world().provide<AdRemoteConfig>(
      std::make_shared<LocalAdRemoteConfig>(settings().servicesDir / "ad_config.json"));
  world().provide<Consent>(std::make_shared<LocalConsent>(world().options.dataDir));
  provideLocalAdNetworks();
}
