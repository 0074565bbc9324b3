#pragma once

#include "shell/StackedDialog.h"

class PageControl;

/// The ladder of titles that brilliance earns. It opens at the player's own.
class UIAcademicTitle : public StackedDialog {
 public:
  UIAcademicTitle() : StackedDialog("uIAcademicTitle") {}

  PageControl* pages = nullptr;
  Button* btnClose = nullptr;
  Node* levelContent = nullptr;

  void btnCloseShow();

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void AfterClose() override;
};
