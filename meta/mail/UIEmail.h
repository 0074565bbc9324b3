#pragma once

#include "shell/StackedDialog.h"

/// Mail from the game's operators, through the remote configuration: a reward for this device, or the
/// request to update the game.
class UIEmail : public StackedDialog {
 public:
  enum class Face { None, Reward, Update };

  UIEmail() : StackedDialog("UIEmail") {}

  Node* rewardTra = nullptr;
  Node* updateTra = nullptr;
  Text* coinText = nullptr;
  Text* hintText = nullptr;
  Text* hummerText = nullptr;
  Text* rocketText = nullptr;
  // All five do the same.
  Button* btnGot = nullptr;
  Button* btnClose = nullptr;
  Button* btnMaskCLose = nullptr;
  Button* btnUpdateClose = nullptr;
  Button* btnUpdateGot = nullptr;

  Face type = Face::None;

  /// Opens the dialog if there is mail and the home screen's pop-up slot is free.
  void checkFirebaseRemoteConfig();
  void checkShowType(Face face, int coin = 0, int hint = 0, int hummer = 0, int rocket = 0);
  void btnGotClick();

 protected:
  void start() override;
  void AfterClose() override;
};
