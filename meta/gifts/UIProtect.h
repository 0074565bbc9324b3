#pragma once

#include "shell/StackedDialog.h"

/// The one-time gift of hints for a beginner who has run low on coins.
class UIProtect : public StackedDialog {
 public:
  static constexpr int hints = 4;

  UIProtect() : StackedDialog("uIProtect") {}

  Button* btnCollect = nullptr;

  void btnCollectClick();

 protected:
  void start() override;
  void BeforeShow() override;

 private:
  bool canClick = false;
};
