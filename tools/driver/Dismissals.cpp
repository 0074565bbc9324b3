#include "tools/driver/Player.h"

const std::vector<std::string_view>& dismissals() {
  // Any order will do: a button counts only while a tap would reach it.
  static const std::vector<std::string_view> paths = {
      "tips/close", "adsGuide/close", "loginPrompt/getIt", "login/close", "rankedList/back",
  };
  return paths;
}
