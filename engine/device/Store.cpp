/*
 * Keeps all values in a map in memory, loaded once, and records in `changed_` which keys differ
 * from what was last written. Setters and `erase` touch only these two; `tick`, `flush` and
 * `commit` lead to `write`, which hands both to the `StoreFile`. The keys stay in `changed_` until
 * a write succeeds, so a failed one is repeated in full.
 */
#include "engine/device/Store.h"

#include "engine/device/Log.h"
#include "engine/device/StoreFile.h"
#include "engine/device/Strings.h"

namespace engine {
namespace {

constexpr float writeDelaySeconds = 0.5F;

}  // namespace

Store::Store(const std::filesystem::path& folder) : file_(std::make_unique<StoreFile>(folder)) {
  values_ = file_->load();
}

Store::~Store() { flush(); }

std::vector<std::string> Store::keys() const {
  std::vector<std::string> all;
  for (const auto& [key, value] : values_) all.push_back(key);
  return all;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string(fallback) : entry->second;
}

int Store::getInt(std::string_view key, int fallback) const {
  // A missing key reads as empty text, which is no number, so it gives the fallback just as
  // malformed text does.
  return parseInt(getString(key)).value_or(fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
  return parseFloat(getString(key)).value_or(fallback);
}

void Store::setString(std::string_view key, std::string_view value) {
  if (sealed_) return;
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // Setting the same value again costs no write. A new key goes on even when its value is empty,
  // since its row does not exist yet.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  changed_.insert(entry->first);
}

void Store::setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }

void Store::setFloat(std::string_view key, float value) { setString(key, fmt::to_string(value)); }

void Store::erase(std::string_view key) {
  const auto entry = values_.find(key);
  if (sealed_ || entry == values_.end()) return;
  // The key must be copied before the entry that owns it is erased. With no value left, the write
  // deletes its row.
  changed_.insert(entry->first);
  values_.erase(entry);
}

void Store::clear() {
  // `keys` returns copies, so erasing does not disturb the loop.
  for (const std::string& key : keys()) erase(key);
}

bool Store::flush() { return write(/*durably=*/true); }

bool Store::commit(const std::function<void()>& changes) {
  if (sealed_) return false;
  const auto before = values_;
  changes();
  if (flush()) return true;
  // Undoing goes through the setters, so the restored keys are marked as changed and the next
  // write brings their rows in line with the old values.
  for (const auto& [key, value] : before) setString(key, value);
  for (const std::string& key : keys())
    if (!before.contains(key)) erase(key);
  return false;
}

void Store::tick(float realSeconds) {
  if (changed_.empty()) return;
  waited_ += realSeconds;
  if (waited_ >= writeDelaySeconds) write(/*durably=*/failing_);  // What failed may have been a flush.
}

bool Store::write(bool durably) {
  // Reset even when the write fails, so `tick` retries after another delay and not in every frame.
  waited_ = 0;
  try {
    file_->write(changed_, values_, durably, duringWrite);
  } catch (const SQLite::Exception& failure) {
    // Only the first of a run of failures is logged.
    if (!std::exchange(failing_, true))
      log::error("Cannot write the store; will keep trying: {}", failure.what());
    return false;
  }
  if (std::exchange(failing_, false)) log::info("The store can be written again");
  changed_.clear();
  return true;
}

}  // namespace engine
