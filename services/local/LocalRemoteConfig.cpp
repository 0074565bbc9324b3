#include "services/local/LocalRemoteConfig.h"

#include "engine/Engine.h"
#include "engine/device/Files.h"
#include "services/Faults.h"

using engine::world;
namespace json = engine::json;

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path serverFile, std::filesystem::path activeFile)
    : serverFile_(std::move(serverFile)),
      activeFile_(std::move(activeFile)),
      active_(json::Value::parse(engine::readFile(activeFile_).value_or(""))) {}

void LocalRemoteConfig::checkDependencies(const engine::Tracked& owner,
                                          std::function<void(const std::string&)> done) {
  const auto available = [done] { done("Available"); };
  // The check looks only at the device.
  if (faults().offline) return world().post(owner, available);
  faults().answer("backend.dependencies", owner, available, [done] { done("UnavailableDisabled"); });
}

void LocalRemoteConfig::setDefaults(Values defaults, const engine::Tracked& owner, engine::Callback done) {
  defaults_ = std::move(defaults);
  world().post(owner, std::move(done));
}

void LocalRemoteConfig::fetch(const engine::Tracked& owner, engine::Callback done) {
  lastFetch_.status = FetchInfo::Status::Pending;
  const auto finish = [this, done](bool succeeded) {
    lastFetch_.status = succeeded ? FetchInfo::Status::Success : FetchInfo::Status::Error;
    if (succeeded) lastFetch_.fetchTime = world().clock.now();
    done();
  };
  faults().answer(
      "config.fetch", owner, [this, finish] { finish(download()); }, [finish] { finish(false); });
}

bool LocalRemoteConfig::download() {
  auto text = engine::readFile(serverFile_);
  const auto parsed = json::Value::parse(text.value_or(""));
  if (!parsed || !parsed->isObject()) return false;
  fetched_ = std::move(text);
  return true;
}

void LocalRemoteConfig::activate(const engine::Tracked& owner, engine::Callback done) {
  world().post(owner, [this, done] {
    if (const auto text = std::exchange(fetched_, std::nullopt)) {
      active_ = json::Value::parse(*text);
      if (text != engine::readFile(activeFile_)) engine::writeFileAtomically(activeFile_, *text);
    }
    done();
  });
}

RemoteConfig::Value LocalRemoteConfig::value(const std::string& key) const {
  Value result = defaults_.at(key);
  if (const auto given = active_ ? active_->member(key) : std::nullopt)
    std::visit([&given](auto& inItsForm) { json::get(*given, inItsForm); }, result);
  return result;
}
