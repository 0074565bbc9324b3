#pragma once

#include "shell/StackedDialog.h"

/// The one-time gift of coins and hints for a new player.
class UIGiftNewhand : public StackedDialog {
 public:
  UIGiftNewhand() : StackedDialog("UIGiftNewhand") {}

  Button* btnCollect = nullptr;
  Image* coincBkg = nullptr;  ///< Where the coins fly from.

  void btnCollectShow();

 protected:
  void start() override;
  void BeforeShow() override;
  void BeforeClose() override;

 private:
  bool canClick = false;
};
