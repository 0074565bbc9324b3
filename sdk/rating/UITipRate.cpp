/*
 * Turns a star being switched on into a rating and a close, both after a short delay.
 */
#include "sdk/rating/UITipRate.h"

#include "foundation/Utils.h"
#include "sdk/rating/RateController.h"

namespace VelmoraSDK {
namespace {

constexpr float litSeconds = 0.05f;

}  // namespace

void UITipRate::Init() {
  for (int stars = 1; stars <= starCount; ++stars)
    mStars[stars - 1]->onValueChanged.add([this, stars](bool isOn) {
      // Switching off rates nothing, so `BeforeShow` can clear the stars.
      if (isOn) StarMark(stars);
    });
}

void UITipRate::StarMark(int num) {
  startRoutine(Utils::DoWaitFor(litSeconds, [this, num] {
    RateController::Instance().Rate(num);
    Close();
  }));
}

void UITipRate::BeforeShow() {
  for (Toggle* star : mStars) star->setOn(false);
}

// Covers closing without a tap; after one, `Rate` has already set the flag.
void UITipRate::BeforeClose() { RateController::Instance().SetIsRated(true); }

}  // namespace VelmoraSDK
