#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The operating system around the game.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Hands an http, https or market address to the application for it. Any other is refused, since an
  /// address may come from outside.
  virtual bool openAddress(std::string_view address) = 0;
  virtual std::vector<std::string> installedPackages() const = 0;
  /// Calls the game's native helper: "Init", "GotoEmail" with the body, "RestartApp" or
  /// "moveTaskToBack". Throws if that fails.
  virtual void callHelper(std::string_view method, const std::vector<std::string>& arguments) = 0;
};
