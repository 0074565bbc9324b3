#pragma once

#include "shell/StackedDialog.h"

/// The settings: volumes, notifications, the cloud backup, the maker's pages, and the way to delete all data.
class UIOptions : public StackedDialog {
 public:
  /// Two looks, of which exactly one shows.
  struct Switch {
    Node* on = nullptr;
    Node* off = nullptr;

    bool isOn() const { return on->activeSelf(); }
    void show(bool shownOn) const {
      on->setActive(shownOn);
      off->setActive(!shownOn);
    }
  };

  UIOptions() : StackedDialog("UIOptions") {}

  Button* btnClose = nullptr;
  Button* btnMusic = nullptr;
  Button* btnSound = nullptr;
  Button* btnNotification = nullptr;
  Button* btnUpLoad = nullptr;
  Button* btnDownLoad = nullptr;
  Button* btnEmail = nullptr;
  Button* btnTermsofUse = nullptr;
  Button* btnPrivacyPolicy = nullptr;
  Button* btnQuit = nullptr;
  Slider* MusicSlider = nullptr;
  Slider* SoundSlider = nullptr;
  Switch musicLook;
  Switch soundLook;
  Switch notificationLook;
  Switch notificationIcon;
  /// On while the transfer can be asked for, off once it is done.
  Switch upLoadLook;
  Switch downLoadLook;
  Node* processObj = nullptr;
  Node* uplaodingObj = nullptr;
  Node* downloadObj = nullptr;
  Text* fbIDText = nullptr;

  void btnCloseClick();
  void btnMusicSwitch();
  void btnSoundSwitch();
  void btnMusicValue();
  void btnSoundValue();
  void btnNotificationSwitch();
  void btnUpLoadClick();
  void btnDownLoadClick();
  void btnEmailClick();
  void btnPrivacyPolicyClick();
  /// Opens the deletion of the local data, which ends the game.
  void btnQuitGame();

  // For the cloud backup.
  void OpenUploadBtn();
  void OpenDownloadBtn();
  void CloseUploadBtn();
  void CloseDownloadBtn();
  void SwitchUploadingAnim(bool show);
  void SwitchDownloadingAnim(bool show);

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterClose() override;

 private:
  void showNotifications(bool on);
};
