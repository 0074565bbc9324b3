#pragma once

#include "shell/StackedDialog.h"

/// Shows the coins of the timed gift. They are paid as it opens; collecting only flies them to the counter.
class UIGiftVideoCoin : public StackedDialog {
 public:
  UIGiftVideoCoin() : StackedDialog("UIGiftVideoCoin") {}

  Button* collect = nullptr;
  Node* coin = nullptr;  ///< Where the flight starts.
  Text* coinText = nullptr;
  int getCoin = 0;

  void setCoin(int amount) { getCoin = amount; }
  void btnCollect();

 protected:
  void start() override;
  void BeforeShow() override;
  void BeforeClose() override;

 private:
  bool canClick = false;
};
