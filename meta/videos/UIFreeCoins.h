#pragma once

#include "shell/StackedDialog.h"

/// Offers a few coins for a video to a player who leaves the shop without buying. They are paid as the video
/// ends; collecting only flies them to the counter.
class UIFreeCoins : public StackedDialog {
 public:
  static constexpr int reward = 25;

  UIFreeCoins() : StackedDialog("UIFreeCoins") {}

  Button* btnClose = nullptr;
  Button* btnWatchVideo = nullptr;
  Button* btnCollect = nullptr;
  Node* Coin = nullptr;  ///< Where the flight starts.

  void btnWatchVideoClick();
  void btnbtnCollectShowClick();
  void btnCloseClick();
  void InitState();

 protected:
  void start() override;
  void BeforeShow() override;
  void BeforeClose() override;
  void AfterClose() override;

 private:
  /// Hides the other of the two buttons, or both.
  void offer(const Button* button);
  void onVideoWatched();
};
