/*
 * Keeps text records in the world's store, each beside a check value that is the MD5 of the text
 * between two copies of the build key. Writing stores the pair, and reading recomputes the check
 * value and falls back to the default if the two differ. The text and its check value have to
 * change together, or the next read refuses the record.
 */
#include "foundation/Storage.h"

#include <map>

#include "engine/device/Files.h"
#include "engine/device/SetAside.h"
#include "foundation/Engine.h"

namespace Storage {
namespace {

/// A build setting. Records written with another key are refused.
constexpr std::string_view iemi = LEXMARROW_CHECK_KEY;

std::string keyOf(std::string_view type, std::string_view suffix = {}) {
  return fmt::format("key_{}{}", type, suffix);
}

}  // namespace

std::string checkValueOf(std::string_view text) { return md5(std::string{iemi}.append(text).append(iemi)); }

std::string ReadConfig(std::string_view type, std::string_view defaultValue) {
  const std::string value = world().store.getString(keyOf(type), defaultValue);
  engine::log::debug("ReadConfig {} = {}", type, value);
  // A record that was never written has no check value to match, so it ends in the default too;
  // setAside then finds no text and keeps nothing.
  if (checkValueOf(value) == world().store.getString(keyOf(type, "_s"))) return value;
  // Must come before the return, because a caller that goes on to write the default would
  // overwrite the refused text.
  setAside(type);
  return std::string{defaultValue};
}

void WriteConfig(std::string_view type, std::string_view value) {
  world().store.setString(keyOf(type), value);
  world().store.setString(keyOf(type, "_s"), checkValueOf(value));
}

void setAside(std::string_view type) {
  const std::string text = world().store.getString(keyOf(type));
  if (text.empty()) return;
  const std::string kept = engine::setAsideText(world().store, keyOf(type, "_refused"), text);
  engine::log::warn("The stored {} was refused; its text is kept as {}", type, kept);
}

// The closure owns copies of both entries, so it does not depend on `type` staying alive. An entry
// that read as empty is erased, not written back as empty text.
std::function<void()> restorePoint(std::string_view type) {
  std::map<std::string, std::string> stored;
  for (const std::string& key : {keyOf(type), keyOf(type, "_s")}) stored[key] = world().store.getString(key);
  return [stored] {
    for (const auto& [key, value] : stored) {
      if (value.empty()) world().store.erase(key);
      else world().store.setString(key, value);
    }
  };
}

void SaveConfig() { world().store.flush(); }

void RemoveConfig(std::string_view type) { world().store.erase(type); }

void RemoveAllConfig() {
  engine::log::debug("RemoveAllConfig");
  world().store.clear();
}

std::string md5(std::string_view input) { return engine::md5Hex(input); }

}  // namespace Storage
