/*
 * Extends the star dialog with a one-time arming of the ads guide before showing and a report of
 * the stars after closing.
 */
#include "sdk/rating/UIRate.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "sdk/rating/RateController.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace VelmoraSDK {

void UIRate::start() {
  btnclose->onClick.add([this] { btnCloseClick(); });
}

void UIRate::BeforeShow() {
  // Reads and clears the flag in one step, so the next showing skips this block.
  if (std::exchange(user().firstShowInterstitialAd, false)) {
    ui().uITop->isAdsGuideShow = true;
    engine::log::debug("The ads guide is armed");
    if (user().firShowNewGiftHandBool) user().firstShowNewGiftHand = user().levelProcress + 1;
  }
  UITipRate::BeforeShow();
}

void UIRate::AfterClose() {
  // The rating is the number of active nodes: 4 passes `IsRatePass`, 3 does not.
  const int stars = static_cast<int>(std::ranges::count_if(gameObjects, &Node::activeSelf));
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::RATE_STARS, stars);
  if (RateController::IsRatePass(stars)) GameUser::SendAppsflyerGoodRate();
}

}  // namespace VelmoraSDK
