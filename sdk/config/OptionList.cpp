/*
 * Looks up keys in an ordered list that may repeat them. For a=1, b=0, a=2, first("a") is 1 and
 * last("a") is 2; an absent key gives nothing, which differs from a key with an empty value.
 */
#include "sdk/config/OptionList.h"

namespace VelmoraSDK {

std::vector<std::string> OptionList::all(std::string_view key) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : *this)
    if (name == key) values.push_back(value);
  return values;
}

std::optional<std::string> OptionList::first(std::string_view key) const {
  const auto values = all(key);
  return values.empty() ? std::nullopt : std::optional{values.front()};
}

std::optional<std::string> OptionList::last(std::string_view key) const {
  const auto values = all(key);
  return values.empty() ? std::nullopt : std::optional{values.back()};
}

std::vector<std::string> OptionList::switchedOn() const {
  std::vector<std::string> keys;
  // List order is kept, and a key switched on twice appears twice.
  for (const auto& [name, value] : *this)
    if (value == "1") keys.push_back(name);
  return keys;
}

}  // namespace VelmoraSDK
