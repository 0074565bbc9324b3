#pragma once

#include "foundation/Engine.h"

/// The game screen's gift of coins for a video, which comes back after a while of play after each claim.
class TimeGiftRewad : public Component {
 public:
  static constexpr int recoverTime = 140;  ///< Seconds.

  Node* Content = nullptr;  ///< The countdown runs only while it is on.
  Node* FreeObj = nullptr;
  Node* TimeObj = nullptr;
  Text* uiTime = nullptr;
  Button* btnCollect = nullptr;

  void btnRewardShow();
  bool CanCollect();
  std::string GetTimeText();
  /// 140 gives "2:20".
  static std::string FormatTime(int totalSeconds);

  /// Draws the amount, a larger one for a player who has been watching videos in quick succession.
  static int getRewrad();
  static int randomReward();
  static int specialRandomReward();
  static int VIPSpecialRandomReward();

 protected:
  void start() override;
  void update() override;

 private:
  void ShowTime();
  void changeTimeState(bool ready);
  void onVideoWatched();

  bool canclick = false;
};
