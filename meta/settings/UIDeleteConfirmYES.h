#pragma once

#include "shell/StackedDialog.h"

/// The second step of the deletion. Both of its buttons lead on to the countdown.
class UIDeleteConfirmYES : public StackedDialog {
 public:
  UIDeleteConfirmYES() : StackedDialog("UIDeleteConfirmYES") {}

  Button* btnOK = nullptr;
  Button* btnBack = nullptr;

  void btnOKClick();

 protected:
  void start() override;
};
