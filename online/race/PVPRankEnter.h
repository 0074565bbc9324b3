#pragma once

#include "foundation/Engine.h"

/// The button that leads to the standings, with the time that the race has left.
class PVPRankEnter : public Component {
 public:
  Button* selfBtn = nullptr;
  Text* timeText = nullptr;

  void BtnClick();
  void SetTimeCountDown();

 protected:
  void awake() override;
  void lateUpdate() override { SetTimeCountDown(); }
};
