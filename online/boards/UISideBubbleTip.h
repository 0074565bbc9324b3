#pragma once

#include <vector>

#include "foundation/UIDialog.h"

/// A bubble at the side of the game screen that announces a new place, and closes itself.
class UISideBubbleTip : public VelmoraGame::UIDialog {
 public:
  /// The states of `Init`, which index `activityIcons`.
  static constexpr int monthlyRise = 0;
  static constexpr int raceChange = 1;

  Text* rankTitleText = nullptr;
  Text* rankText = nullptr;
  std::vector<Node*> activityIcons;

  /// Fills the bubble; the caller then shows it.
  void Init(int state);
  /// Shows the pending monthly notice, if `state` is the moment of the level that was drawn for it.
  void CheckRankUpShow(int state);
  void btnCloseClick();
  void EnterSoundEvent();

 protected:
  void BeforeClose() override;

 private:
  void fillForRace();
  void fillForMonthlyRise();
  void RankJump(int start, int end, Callback callback);
  /// The number is final: the bubble lingers, and closes.
  void RankJumpCB() { closing_ = startRoutine(DoCloseTip()); }
  Routine DoCloseTip();
  void stopTimers();

  Tween counting_;
  RoutineHandle closing_;
};
