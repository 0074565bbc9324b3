/*
 * Stands between the game and the ad and shop code. Ads and banners are held back once the user's
 * removeAD flag is set; a finished purchase is looked up by order id and its result shown, after
 * the piggy bank has closed if that is open.
 */
#include "foundation/GameUser.h"
#include "foundation/analytics/TAEvent.h"
#include "meta/settings/UINet.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/UIPiggyBank.h"
#include "meta/shop/uIPayResult.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/InterstitalController.h"
#include "shell/UIControl.h"

using VelmoraGame::TAEvent;
using VelmoraGame::TAEventType;

namespace {

/// Reserved for trying the store out; it grants nothing.
constexpr std::string_view testProduct = "lexmarrow.test.purchased";

}  // namespace

void UIControl::ShowAds(Callback whenDone) {
  if (user().removeAD) return;
  user().checkD0_ADS_20();
  TAEvent::SendUserProps(TAEventType::ADD, "ad_full_times", 1);
  world().scheduler.run(*this, InterstitalController::Instance().WaitForInterstitial(std::move(whenDone)));
}

void UIControl::ShowBanner() {
  if (!user().removeAD) VelmoraSDK::AdSdk::Instance().ShowBanner();
}

void UIControl::ShowPayResult(const std::string& orderId) {
  const auto* found = Driftwick::DataOrder::Instance().GetByOrderId(orderId);
  if (!found || found->produceName == testProduct) return;

  // Holds a copy of the order, because the result may be shown only after the bank has closed,
  // when the found pointer may no longer be valid.
  const auto showResult = [this, order = *found] {
    uIPayResult->SetData(order, order.produceName);
    uIPayResult->Show();
  };
  if (!uIPiggyBank->activeSelf()) return showResult();
  // The victory panel may be waiting for the bank's introduction to close.
  uIPiggyBank->afterCloseCallback = [this, showResult, waiting = uIPiggyBank->afterCloseCallback] {
    notify(waiting);
    showResult();
    uIPiggyBank->afterCloseCallback = nullptr;
  };
  // Comes last, since closing is what runs the callback set above.
  uIPiggyBank->Close();
}

void UIControl::showConnect() {
  uINet->setInformation(1);
  uINet->Show();
}
