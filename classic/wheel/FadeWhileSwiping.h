#pragma once

#include "foundation/Engine.h"

class LetterWheel;

/// Fades its node out while letters of the wheel are selected, so that it never hides the player's own swipe.
class FadeWhileSwiping : public Component {
 public:
  explicit FadeWhileSwiping(const LetterWheel& wheel) : wheel_(wheel) {}

 protected:
  void update() override;

 private:
  const LetterWheel& wheel_;
};
