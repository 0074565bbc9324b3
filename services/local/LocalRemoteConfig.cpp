/*
 * Serves configuration values from a local file that plays the server. New values take two steps:
 * `fetch` only holds the text in `fetched_`, and `activate` puts it in force and stores it for the
 * next run. The constructor starts with the set stored last, and `value` lays the active set over
 * the defaults.
 */
#include "services/local/LocalRemoteConfig.h"

#include "engine/Engine.h"
#include "services/Faults.h"
#include "services/JsonFile.h"

using engine::world;
namespace json = engine::json;

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path serverFile, std::filesystem::path activeFile)
    : serverFile_(std::move(serverFile)),
      activeFile_(std::move(activeFile)),
      active_(readJsonObject(activeFile_)) {}

void LocalRemoteConfig::checkDependencies(const engine::Tracked& owner,
                                          std::function<void(const std::string&)> done) {
  faults().ignoringConnection().answer(
      "backend.dependencies", owner, [done] { done("Available"); }, [done] { done("UnavailableDisabled"); });
}

void LocalRemoteConfig::setDefaults(Values defaults, const engine::Tracked& owner, engine::Callback done) {
  defaults_ = std::move(defaults);
  world().post(owner, std::move(done));
}

void LocalRemoteConfig::fetch(const engine::Tracked& owner, engine::Callback done) {
  lastFetch_.status = FetchInfo::Status::Pending;
  const auto finish = [this, done](bool succeeded) {
    lastFetch_.status = succeeded ? FetchInfo::Status::Success : FetchInfo::Status::Error;
    // A failed fetch leaves the time of the last successful one in place.
    if (succeeded) lastFetch_.fetchTime = world().clock.now();
    done();
  };
  faults().answer(
      "config.fetch", owner, [this, finish] { finish(download()); }, [finish] { finish(false); });
}

bool LocalRemoteConfig::download() {
  // Parsed here only as a check, so that `activate` gets text known to be readable.
  if (!readJsonObject(serverFile_)) return false;
  fetched_ = engine::readFile(serverFile_);
  return true;
}

void LocalRemoteConfig::activate(const engine::Tracked& owner, engine::Callback done) {
  world().post(owner, [this, done] {
    // Taking the text out means that a second `activate` without a new fetch changes nothing, yet
    // still calls `done`.
    if (const auto text = std::exchange(fetched_, std::nullopt)) {
      active_ = json::Value::parse(*text);
      // The file is left alone when it already holds this text.
      if (text != engine::readFile(activeFile_)) engine::writeFileAtomically(activeFile_, *text);
    }
    done();
  });
}

RemoteConfig::Value LocalRemoteConfig::value(const std::string& key) const {
  // The default also sets the type: if it holds text, the given value is read as text.
  Value result = defaults_.at(key);
  if (const auto given = active_ ? active_->member(key) : std::nullopt)
    std::visit([&given](auto& inItsForm) { json::get(*given, inItsForm); }, result);
  return result;
}
