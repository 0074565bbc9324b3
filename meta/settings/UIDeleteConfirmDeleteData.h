#pragma once

#include "shell/StackedDialog.h"

/// The last step of the deletion: counts down, then wipes the store and ends the game.
class UIDeleteConfirmDeleteData : public StackedDialog {
 public:
  UIDeleteConfirmDeleteData() : StackedDialog("UIDeleteConfirmDeleteData") {}

  Text* info = nullptr;
  Button* btnExit = nullptr;
  int countdownTime = 10;

  void btnExitClick();

 protected:
  void start() override;
  void BeforeShow() override;

 private:
  Routine CountdownToStart();
};
