#pragma once

#include "shell/StackedDialog.h"

/// The first of the three steps that delete the local data, and the only one with a way back.
class UIDeleteConfirm : public StackedDialog {
 public:
  UIDeleteConfirm() : StackedDialog("UIDeleteConfirm") {}

  Button* btnClose = nullptr;
  Button* BtnBack = nullptr;
  Button* btnYes = nullptr;

  void btnCloseClick();
  void btnYesClick();

 protected:
  void start() override;
};
