#pragma once

#include "foundation/Utils.h"

namespace VelmoraSDK {

inline constexpr std::string_view hiddenInLog = "(hidden)";

/// The text without the value of any "app_key" option, and without the content server's address.
std::string redacted(std::string_view text);

/// A line of the ad layer's log.
template <class... Args>
void sdkLog(fmt::format_string<Args...> format, Args&&... args) {
  VelmoraUtils::Log(redacted(fmt::vformat(format, fmt::make_format_args(args...))));
}

}  // namespace VelmoraSDK
