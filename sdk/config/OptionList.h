#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VelmoraSDK {

/// The pairs of an option string, in order and with repeats: each reader says which one of a key counts.
struct OptionList : std::vector<std::pair<std::string, std::string>> {
  std::vector<std::string> all(std::string_view key) const;
  std::optional<std::string> first(std::string_view key) const;
  std::optional<std::string> last(std::string_view key) const;
  /// The keys whose value is exactly "1".
  std::vector<std::string> switchedOn() const;
};

}  // namespace VelmoraSDK
