/*
 * Steps alpha towards 0 or 1 by frame time, so a swipe that begins mid-fade turns it round without
 * a jump.
 */
#include "classic/wheel/FadeWhileSwiping.h"

#include "classic/wheel/LetterWheel.h"

void FadeWhileSwiping::update() {
  constexpr float outTime = 0.08f;
  constexpr float inTime = 0.4f;
  const float rate = wheel_.swipe.letterNum() > 0 ? -1 / outTime : 1 / inTime;
  node().alpha = std::clamp(node().alpha + rate * world().time.delta, 0.f, 1.f);
}
