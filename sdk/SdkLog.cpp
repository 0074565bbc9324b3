/*
 * Masks app keys and the content address in a copy of a log line.
 */
#include "sdk/SdkLog.h"

#include "services/Settings.h"

std::string VelmoraSDK::redacted(std::string_view text) {
  constexpr std::string_view option = "app_key=";
  std::string result{text};
  if (!settings().contentUrl.empty()) result = engine::replaceAll(text, settings().contentUrl, "(content)/");
  for (auto at = result.find(option); at != std::string::npos; at = result.find(option, at)) {
    at += option.size();
    // With no delimiter the count reaches the end of the text; "app_key=abc;x" becomes
    // "app_key=(hidden);x".
    result.replace(at, result.find_first_of(";\n", at) - at, hiddenInLog);
  }
  return result;
}
