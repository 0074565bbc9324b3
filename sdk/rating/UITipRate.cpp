#include "sdk/rating/UITipRate.h"

#include "foundation/Utils.h"
#include "sdk/rating/RateController.h"

namespace VelmoraSDK {

void UITipRate::Init() {
  for (int num = 1; Toggle * star : mStars)
    star->onValueChanged.add([this, stars = num++](bool isOn) {
      if (isOn) StarMark(stars);
    });
}

void UITipRate::StarMark(int num) {
  startRoutine(Utils::DoWaitFor(0.05f, [this, num] {
    RateController::Instance().Rate(num);
    Close();
  }));
}

void UITipRate::BeforeShow() {
  for (Toggle* star : mStars) star->setOn(false);
}

void UITipRate::BeforeClose() { RateController::Instance().SetIsRated(true); }

}  // namespace VelmoraSDK
