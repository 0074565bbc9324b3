/*
 * Sends product analytics events and user properties, filtered by a whitelist of names that is
 * stored locally and refreshed from the content server. `Init` identifies the device first, then
 * loads the stored list and compares its version with the published one, fetching the list again
 * when they differ. Downloads end in callbacks that update the shared `Session`, and the senders
 * consult it through `mayBeSent`. Until a callback marks the session ready, every name passes.
 */
#include "foundation/Analytics.h"
#include "foundation/AssetDownloader.h"
#include "foundation/GameSaveData.h"
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"
#include "services/Analytics.h"
#include "services/Settings.h"

namespace VelmoraGame {
namespace {

constexpr const char* TA_SAVE_KEY = "thinking_data_save";
// Store key of a host that, when present, replaces the default content address for both downloads.
constexpr const char* TA_DOMAIN_SAVE = "thinking_domain_save";
constexpr const char* VERSION_PATH = "/velmora/lexmarrow/ta_version.txt";
constexpr const char* CONFIG_PATH = "/velmora/lexmarrow/ta_keys.json";
constexpr int allAutomaticEvents = 51;
constexpr int downloadRetries = 3;

/// The whitelist.
struct TAEventConfig {
  // Compared with the published version as text, for equality only.
  std::string version;
  std::vector<std::string> keys;
  JSON_FIELDS(version, keys)
};

// State shared by the senders and the download callbacks. `eventConfig` may already hold the
// stored list while `isReady` is still false, and in that time the list is not yet applied.
struct Session {
  std::optional<TAEventConfig> eventConfig;
  bool isReady = false;
  std::string deviceId;
  std::string distinctId;
};

Session& session() { return world().state<Session>(); }
ProductAnalytics& analytics() { return service<ProductAnalytics>(); }

// The names follow the order of `TAEventType`, as do the values in `writeOf`; a new enumerator
// needs an entry in both, or `at` throws.
const char* nameOf(TAEventType type) { return std::array{"ONCE", "ADD", "SET"}.at(static_cast<int>(type)); }

ProductAnalytics::Write writeOf(TAEventType type) {
  using enum ProductAnalytics::Write;
  return std::array{Once, Add, Set}.at(static_cast<int>(type));
}

void logProperties(const char* sender, std::string_view event, const Properties& properties) {
  for (const auto& [key, value] : properties)
    engine::log::info("TAEvent {} eventName = {}; key = {}; value = {}", sender, event, key, value.text());
}

void download(const char* path, VelmoraSDK::AssetDownloader::Done done) {
  std::string host = world().store.getString(TA_DOMAIN_SAVE);
  // A stored host may lack a scheme, and then gets https; one that names its scheme is kept as it
  // is. The path constants begin with a slash, so the host can be joined to them directly.
  if (!host.empty() && !engine::contains(host, "://")) host.insert(0, "https://");
  const std::string url = host.empty() ? settings().contentAddress(path) : host + path;
  VelmoraSDK::AssetDownloader::Instance().DownloadContent(url, 0, downloadRetries, std::move(done));
}

void adoptWhitelist(const std::string& text) {
  engine::log::info("TAEvent CDN config = {}", text);
  const auto config = json::read<TAEventConfig>(text);
  // An empty list is refused like an unreadable one, since applying it would block every name. The
  // session then stays as it was, ready or not.
  if (!config || config->keys.empty())
    return engine::log::warn("The downloaded analytics whitelist is unreadable and is ignored");
  session().eventConfig = config;
  GameSaveData::Instance().Save(TA_SAVE_KEY, *config);
  session().isReady = true;
}

// Equality confirms the stored list; any difference, newer or older, fetches the whole list. The
// `version` inside the published list must match the published version text, or each later check
// downloads the list again.
void compareVersion(const std::string& published) {
  engine::log::info("TAEvent CDN version = {}", published);
  if (session().eventConfig && published == session().eventConfig->version) session().isReady = true;
  else TAEvent::LoadEventConfig(true);
}

}  // namespace

// Identification comes first, so the device id is known before anything is sent. In a fresh
// session the whitelist is not yet in force at that point, so the new-device event passes whatever
// the list holds.
void TAEvent::Init() {
  SetUserId();
  LoadEventConfig(false);
  analytics().enableAutoTracking(allAutomaticEvents);
}

void TAEvent::SetUserId() {
  analytics().calibrateClock(settings().timeServer);
  // Both ids are cached before the login, because `DeviceID` reads the cached copy and would
  // otherwise log in an empty id.
  session().deviceId = analytics().deviceId();
  session().distinctId = analytics().distinctId();
  analytics().logIn(DeviceID());
  // The flag is only ever raised here, and it must be settled before the super property below
  // copies it.
  if (user().needGuide) user().isNewUser = true;
  analytics().setSuperProperty({"IsNewUser", user().isNewUser});
  SendDevdiceOnceEvent(NEW_DEVICE, {{DEVICE_ID, DeviceID()}, {FIRST_SDK_READY, 1}});
  engine::log::info("TAEvent uuid = {}", DeviceID());
}

void TAEvent::LoadEventConfig(bool isUpdate) {
  session().eventConfig = GameSaveData::Instance().Load<TAEventConfig>(TA_SAVE_KEY);
  // An update skips the version check and goes straight to the list, which keeps `compareVersion`
  // from calling itself in a loop. Without a stored list there is no version to compare, so the
  // list is fetched as well.
  if (isUpdate || !session().eventConfig) download(CONFIG_PATH, adoptWhitelist);
  else download(VERSION_PATH, compareVersion);
}

bool TAEvent::IsEventEnabled(std::string_view key) {
  const auto& config = session().eventConfig;
  // A name is refused only when the session is ready, a list exists and the name is not on it.
  return !session().isReady || !config || holds(config->keys, key);
}

bool TAEvent::mayBeSent(std::string_view key) {
  if (IsEventEnabled(key)) return true;
  engine::log::info("TAEvent {} is not on the analytics whitelist and is not sent", key);
  return false;
}

const std::string& TAEvent::DeviceID() { return session().deviceId; }
const std::string& TAEvent::DistinctId() { return session().distinctId; }

void TAEvent::SendEvent(std::string_view key, const Properties& prop) {
  if (!mayBeSent(key)) return;
  engine::log::info("TAEvent SendEvent eventName = {};", key);
  logProperties("SendEvent", key, prop);
  analytics().track(key, prop);
}

void TAEvent::SendSimpleEvent(std::string_view key) {
  if (!mayBeSent(key)) return;
  engine::log::info("TAEvent SendSimpleEvent eventName = {};", key);
  analytics().track(key, {});
}

// Here the whitelist is asked about the property's name, so user properties need entries beside
// the events.
void TAEvent::SendUserProps(TAEventType type, std::string_view key, const PropertyValue& val) {
  if (!mayBeSent(key)) return;
  engine::log::info("TAEvent SendUserProps type = {}; key = {}; value = {}", nameOf(type), key, val.text());
  analytics().writeUserProperty(writeOf(type), {std::string{key}, val});
}

void TAEvent::SendGlobalEvent(TAEventType type, std::string_view key, const Properties& prop) {
  if (!mayBeSent(key)) return;
  engine::log::info("TAEvent SendGlobalEvent eventName = {}; type = {}", key, nameOf(type));
  logProperties("SendGlobalEvent", key, prop);
  analytics().trackSpecial(writeOf(type), key, prop);
}

void TAEvent::SendDevdiceOnceEvent(std::string_view key, const Properties& prop) {
  SendGlobalEvent(TAEventType::ONCE, key, prop);
}

void TAEvent::SendAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                          std::string_view situation) {
  // The classic level wins when both screens are present; the quote id is used only when no
  // classic level is showing.
  const bool inQuotes = !neighbours::classicLevelShowing() && neighbours::quoteScreenExists();
  SendEvent(key, {{AD_TYPE, adType},
                  {AD_SOURCE, adName},
                  {AD_SITUATION, situation.empty() ? "GameFreeGift3" : situation},
                  inQuotes ? Property{QUOTE_GAME_ID, quoteGameId()} : Property{GAME_ID, gameId()}});
}

}  // namespace VelmoraGame
