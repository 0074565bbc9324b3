#pragma once

#include "shell/StackedDialog.h"

/// The daily gift: the player opens one of three boxes and collects what is in it.
class UIDailyRewards : public StackedDialog {
 public:
  /// Also the indices of `imgGroup`.
  enum Reward { None = -1, Hints, Hammers, Coins };
  static constexpr int boxCount = 3;

  UIDailyRewards() : StackedDialog("UIDailyRewards") {}

  Button* btnGiftReward = nullptr;
  Image* dailyIcon = nullptr;
  std::vector<Sprite> imgGroup;
  Node* coinState = nullptr;
  Text* coinStateText = nullptr;
  Node* promoteState = nullptr;
  Text* promoteStateText = nullptr;
  /// Has the triggers "Idle", "Gift1" to "Gift3", and "Collect".
  Animator* boxAni = nullptr;
  Reward openType = None;

  /// `type` is the box, from 0.
  void btnOpenGiftClick(int type);
  void btnGiftRewardClick();
  void GiftBoxOpenSoundEvent();

 protected:
  void start() override;
  void BeforeShow() override;

 private:
  void showReward();

  bool canClick = false;
  bool canCollect = false;
};
