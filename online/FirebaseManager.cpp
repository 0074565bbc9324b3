/*
 * Brings up the backend as a chain of callbacks: the dependency check, the defaults, a first fetch
 * with its activation, and a second fetch, after which RemoteConfigABTest copies the values into
 * the public fields. Sign-in starts alongside and does not wait for the values. The tables of
 * settings serve both the defaults and the copying, so a new value of these types needs a field
 * and one row.
 */
#include "online/FirebaseManager.h"

#include <cmath>

#include "foundation/Analytics.h"
#include "online/FirebaseAuthManager.h"
#include "services/RemoteConfig.h"

namespace {

using Status = RemoteConfig::FetchInfo::Status;

constexpr const char* valuableKey = "fa_valuable_top30";
constexpr const char* countryKey = "GET_COUNTRY";

/// A remote key, the field that takes its value, and what holds when the backend has none.
template <class T>
struct Setting {
  const char* key;
  // A pointer to a member, so that one loop can fill a different field for each row.
  T FirebaseManager::*field;
  // A row that leaves it out gets false, 0 or an empty string, by its type.
  T fallback = {};
};

// The fallback counts once the values are read, whatever the field held before: isactivity starts
// as true but turns false if the backend has no value for it.
constexpr Setting<bool> switches[] = {
    {"activity_state", &FirebaseManager::isactivity},
    {"Quote_Game", &FirebaseManager::firebase_quoto_game, true},
    {"Show_New_Leadboard", &FirebaseManager::show_New_Leadboard},
    {"Open_Firebase_Storage", &FirebaseManager::open_firebase_storage},
    {"Open_Spell_Out_Android", &FirebaseManager::open_spell_out_android},
};
constexpr Setting<double> thresholds[] = {
    {"AdLTV_OneDay_Top10Percent", &FirebaseManager::AdLTV_OneDay_Top10Percent, 1},
    {"AdLTV_OneDay_Top20Percent", &FirebaseManager::AdLTV_OneDay_Top20Percent, 0.64},
    {"AdLTV_OneDay_Top30Percent", &FirebaseManager::AdLTV_OneDay_Top30Percent, 0.42},
    {"AdLTV_OneDay_Top40Percent", &FirebaseManager::AdLTV_OneDay_Top40Percent, 0.34},
    {"AdLTV_OneDay_Top50Percent", &FirebaseManager::AdLTV_OneDay_Top50Percent, 0.22},
};
const Setting<std::string> texts[] = {
    {"RANK_JSON", &FirebaseManager::rank_json},
    {"RANK_JSON_NEW", &FirebaseManager::rank_json_new},
    {"MONTH_RANK_JSON", &FirebaseManager::month_rank_json},
    {"MONTH_RANK_JSON_NEW", &FirebaseManager::month_rank_json_new},
    {"Distribution_of_rewards", &FirebaseManager::Distribution_of_rewards},
    {"update_version", &FirebaseManager::need_Update},
};

RemoteConfig& config() { return service<RemoteConfig>(); }

RemoteConfig::Values defaults() {
  RemoteConfig::Values values{{valuableKey, 50.0}, {countryKey, 0.0}};
  const auto add = [&values](const auto& settings) {
    for (const auto& setting : settings) values[setting.key] = setting.fallback;
  };
  add(switches);
  add(thresholds);
  add(texts);
  return values;
}

template <class T>
T read(const char* key) {
  // std::get throws if the value holds another type than T, so the defaults of number settings
  // must be doubles: 50.0, not 50.
  return std::get<T>(config().value(key));
}

float readFloat(const char* key) {
  // Converting a double beyond float's range is undefined, so it is clamped first: 1e300 becomes
  // the largest float.
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(read<double>(key), -largest, largest));
}

const char* outcomeOf(Status status) {
  switch (status) {
    case Status::Cancelled: return "Fetch canceled.";
    case Status::Error:
    case Status::Throttled: return "Fetch encountered an error.";
    default: return "Fetch completed successfully!";
  }
}

}  // namespace

bool FirebaseManager::firebaseIsReady() { return FirebaseEvent::Instance().firebaseIsReady; }

void FirebaseManager::Init() {
  config().checkDependencies(*this, [this](const std::string& status) { onDependenciesChecked(status); });
}

void FirebaseManager::onDependenciesChecked(const std::string& status) {
  // Any other status ends the start here: no sign-in and no remote values, and load_config_done
  // stays false.
  if (status != "Available") {
    engine::log::error("Could not resolve all Firebase dependencies: {}", status);
    return;
  }
  FirebaseEvent::Instance().firebaseIsReady = true;
  InitializeRemoteConfig();
  FirebaseAuthManager::Instance().InitializeFirebaseAuth();
}

void FirebaseManager::InitializeRemoteConfig() {
  const auto activated = [this] {
    firebaseInitialized = true;
    FetchDataAsync();
  };
  // The steps are written last first, since each lambda holds the next; they run as defaults,
  // fetch, activate, FetchDataAsync. They are captured by value because they can run after this
  // function has returned.
  const auto fetched = [this, activated] { config().activate(*this, activated); };
  config().setDefaults(defaults(), *this, [this, fetched] { config().fetch(*this, fetched); });
}

void FirebaseManager::FetchDataAsync() {
  engine::log::info("Fetching data...");
  config().fetch(*this, [this] { FetchComplete(); });
}

void FirebaseManager::FetchComplete() {
  const RemoteConfig::FetchInfo info = config().lastFetch();
  engine::log::info("{}", outcomeOf(info.status));
  // The status decides only the logging and whether to activate. The values are read after a
  // failed fetch too, from what is active or the defaults.
  switch (info.status) {
    case Status::Success:
      config().activate(*this, [info] {
        engine::log::info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.format());
      });
      break;
    case Status::Throttled:
      engine::log::info("Fetch throttled until {}", info.throttledUntil.format());
      break;
    case Status::Error: engine::log::info("Fetch failed for unknown reason"); break;
    case Status::Pending: engine::log::info("Latest Fetch call still pending."); break;
    case Status::Cancelled: break;
  }
  // What this second fetch brought is for the next run.
  RemoteConfigABTest();
}

void FirebaseManager::RemoteConfigABTest() {
  // Drops the fraction: 50.9 is kept as 50.
  hightValue = std::trunc(read<double>(valuableKey));
  for (const auto& setting : switches) this->*setting.field = read<bool>(setting.key);
  // The values pass through float on their way to double fields, so 0.64 arrives as about
  // 0.63999999.
  for (const auto& setting : thresholds) this->*setting.field = readFloat(setting.key);
  for (const auto& setting : texts) this->*setting.field = read<std::string>(setting.key);
  get_country = readFloat(countryKey);
  // Set last, so that whoever sees it true finds the fields filled.
  load_config_done = true;
}
