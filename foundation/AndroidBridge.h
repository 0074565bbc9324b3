#pragma once

#include "foundation/Singleton.h"

/// The game's door to its native helper on the device.
class AndroidBridge : public Singleton<AndroidBridge> {
 public:
  static void AndroidInit();
  /// A helper that fails never stops the game.
  static void FuncCall(std::string_view method, const std::vector<std::string>& arguments = {});
  static void FuncCallStatic(std::string_view method, const std::vector<std::string>& arguments = {}) {
    FuncCall(method, arguments);
  }

  /// Opens a mail to the support desk, signed with what identifies this player.
  void GotoEmail();
  void RrestartGame();

 protected:
  void start() override { AndroidInit(); }
};
