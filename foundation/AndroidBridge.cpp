/*
 * Passes named calls to the platform service, logging a failed one instead of letting its
 * exception reach the game.
 */
#include "foundation/AndroidBridge.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "services/Platform.h"

void AndroidBridge::AndroidInit() { service<Platform>().callHelper("Init", {}); }

void AndroidBridge::FuncCall(std::string_view method, const std::vector<std::string>& arguments) {
  try {
    service<Platform>().callHelper(method, arguments);
  } catch (const std::exception& failure) {
    engine::log::info("The call of {} failed: {}", method, failure.what());
  }
}

void AndroidBridge::GotoEmail() {
  // Four line breaks come first, leaving room to write above the signature.
  FuncCall("GotoEmail", {fmt::format("\n\n\n\nVERSION: {}_{}\n{}\nFbId: {}", user().version,
                                     user().levelProcress, TAEvent::DeviceID(), user().facebookUserID)});
  // Sent even if the mail never opened, because FuncCall swallows the failure.
  sendToBoth("af_contact", "fa_contact", {{"btn_contact", "click"}});
}

void AndroidBridge::RrestartGame() {
  FuncCall("RestartApp");
  engine::log::debug("FirebaseStorageTest  重启游戏");
}
