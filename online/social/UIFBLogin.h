#pragma once

#include "shell/StackedDialog.h"

/// Offers the social login and its reward.
class UIFBLogin : public StackedDialog {
 public:
  UIFBLogin() : StackedDialog("UIFBLogin") {}

  Button* btnExit = nullptr;
  Button* btnLogin = nullptr;
  Node* coinIcon = nullptr;

  void ExitClick();
  void FBLoginClick();
  /// The flight's end closes the dialog.
  void CoinFly();

 protected:
  void awake() override;
};
