/*
 * Joins the settings dialog to the stored settings and the cloud backup. Each showing reads the
 * stored values into the switches and sliders; after that a change is shown and stored at once, so
 * closing has nothing left to save. The music and sound buttons work through their sliders, which
 * makes the two volume handlers the one place here where those settings are written. Both cloud
 * buttons pass the same gate before a transfer begins, and the backup's state decides whether they
 * may be switched off.
 */
#include "meta/settings/UIOptions.h"

#include "foundation/AndroidBridge.h"
#include "foundation/DataSetting.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/Utils.h"
#include "meta/settings/UIDeleteConfirm.h"
#include "online/FirebaseManager.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "online/social/UIFBLogin.h"
#include "services/Platform.h"
#include "services/Settings.h"
#include "shell/UIControl.h"

namespace {

using Upload = FirebaseStorageManager::Upload;

DataSetting& stored() { return DataSetting::Instance(); }
FirebaseStorageManager& backup() { return FirebaseStorageManager::Instance(); }

void trace(std::string_view text) { Utils::DebugLog(DebugType::DATA_INFO, text); }

/// Answers a press on either cloud button. When no transfer can begin, does what the player needs instead.
bool mayTransfer() {
  playSound(GameMusic::BTN_CLICK);
  // The first obstacle found is the only one answered: with a transfer running and no login, the
  // login dialog stays closed.
  if (backup().upLoadState != Upload::Idle) {
    trace("A cloud transfer is running already");
  } else if (user().facebookUserID.empty()) {
    trace("The cloud needs a login");
    ui().uIFBLogin->Show();
  } else if (!FirebaseManager::Instance().open_firebase_storage) {
    trace("The cloud backup is switched off");
    backup().OUtputError("Not Ready Yet");
  } else {
    trace("Beginning a cloud transfer");
    return true;
  }
  return false;
}

// Keeps the look of a cloud button and its readiness for a press in step.
void offerTransfer(Button& button, const UIOptions::Switch& look, bool offered) {
  look.show(offered);
  button.interactable = offered;
}

}  // namespace

void UIOptions::start() {
  const std::pair<Button*, void (UIOptions::*)()> handlers[] = {
      {btnClose, &UIOptions::btnCloseClick},
      {btnMusic, &UIOptions::btnMusicSwitch},
      {btnSound, &UIOptions::btnSoundSwitch},
      {btnQuit, &UIOptions::btnQuitGame},
      {btnNotification, &UIOptions::btnNotificationSwitch},
      {btnUpLoad, &UIOptions::btnUpLoadClick},
      {btnDownLoad, &UIOptions::btnDownLoadClick},
      {btnEmail, &UIOptions::btnEmailClick},
      {btnTermsofUse, &UIOptions::btnPrivacyPolicyClick},
      {btnPrivacyPolicy, &UIOptions::btnPrivacyPolicyClick},
  };
  // Each button gets its handler bound to this dialog, so a further button needs only a row in the
  // table above.
  for (const auto& [button, handler] : handlers) button->onClick.add(std::bind_front(handler, this));
}

void UIOptions::BeforeShow() {
  StackedDialog::BeforeShow();
  soundLook.show(stored().GetGameSound());
  musicLook.show(stored().GetMusic());
  showNotifications(stored().GetNotification());
  fbIDText->setActive(!user().facebookUserID.empty());
  fbIDText->text = fmt::format("ID:{}", user().facebookUserID);
  MusicSlider->setValueQuietly(stored().getMusicValue());
  SoundSlider->setValueQuietly(stored().getSoundValue());
  OpenUploadBtn();
  OpenDownloadBtn();
}

void UIOptions::AfterClose() {
  StackedDialog::AfterClose();
  ui().freePopUpSlot();
}

void UIOptions::btnCloseClick() { dismiss(); }

// Goes through the slider, then calls the value handler by hand to show and store the result. The
// old volume is not remembered: 0.4 switched off and on again comes back as 1.
void UIOptions::btnMusicSwitch() {
  MusicSlider->setValueQuietly(musicLook.isOn() ? 0 : 1);
  btnMusicValue();
  playSound(GameMusic::BTN_CLICK);
}

void UIOptions::btnSoundSwitch() {
  SoundSlider->setValueQuietly(soundLook.isOn() ? 0 : 1);
  btnSoundValue();
  playSound(GameMusic::BTN_CLICK);
}

// Zero counts as off, anything above as on. With the music on at 0.8, a drag to 0.3 stores the
// volume and leaves the flag alone; a drag to 0 stores both.
void UIOptions::btnMusicValue() {
  const float volume = MusicSlider->value();
  const bool on = volume > 0;
  musicLook.show(on);
  stored().setMusicValue(volume);
  // Switching the music on starts it anew, which must not happen at every step of a drag.
  if (on != stored().GetMusic()) stored().SetMusic(on);
  // The call takes no volume, so the new one has to be stored before it.
  GameMusic::Instance().changeMusicValue();
}

void UIOptions::btnSoundValue() {
  const float volume = SoundSlider->value();
  const bool on = volume > 0;
  soundLook.show(on);
  stored().setSoundValue(volume);
  if (on != stored().GetGameSound()) stored().SetGameSound(on);
}

void UIOptions::btnNotificationSwitch() {
  // `BeforeShow` has made the look match the stored setting, so the look alone can tell which way
  // to switch.
  const bool on = !notificationLook.isOn();
  showNotifications(on);
  playSound(GameMusic::BTN_CLICK);
  stored().SetNotification(on);
}

void UIOptions::showNotifications(bool on) {
  notificationLook.show(on);
  notificationIcon.show(on);
}

void UIOptions::btnUpLoadClick() {
  if (!mayTransfer()) return;
  // Set before the backup begins: while it stands, `mayTransfer` refuses a further press, and it
  // is the state in which the two Close methods act.
  backup().upLoadState = Upload::ByPlayer;
  backup().ForceStoreUserData();
}

void UIOptions::btnDownLoadClick() {
  if (mayTransfer()) backup().ResumeUserData();
}

void UIOptions::OpenUploadBtn() { offerTransfer(*btnUpLoad, upLoadLook, true); }

void UIOptions::OpenDownloadBtn() { offerTransfer(*btnDownLoad, downLoadLook, true); }

// Takes effect only during a transfer that the player asked for; in any other state the button
// keeps its look. The next `BeforeShow` offers it again.
void UIOptions::CloseUploadBtn() {
  if (backup().upLoadState == Upload::ByPlayer) offerTransfer(*btnUpLoad, upLoadLook, false);
}

void UIOptions::CloseDownloadBtn() {
  if (backup().upLoadState == Upload::ByPlayer) offerTransfer(*btnDownLoad, downLoadLook, false);
}

void UIOptions::SwitchUploadingAnim(bool show) {
  processObj->setActive(show);
  uplaodingObj->setActive(show);
  downloadObj->setActive(false);
}

// Clears all three nodes through the upload method first, so that the signs for upload and
// download never show together, then turns on the shared node and its own.
void UIOptions::SwitchDownloadingAnim(bool show) {
  SwitchUploadingAnim(false);
  processObj->setActive(show);
  downloadObj->setActive(show);
}

void UIOptions::btnEmailClick() {
  playSound(GameMusic::BTN_CLICK);
  AndroidBridge::Instance().GotoEmail();
}

void UIOptions::btnPrivacyPolicyClick() { service<Platform>().openAddress(settings().privacyUrl); }

void UIOptions::btnQuitGame() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIDeleteConfirm->Show();
}
