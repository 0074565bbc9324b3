/*
 * Announces a click and the closing on the ad layer's messenger, each before the base dialog opens
 * the store or destroys the node.
 */
#include "sdk/promotion/SelfAdInterstitial.h"

namespace VelmoraSDK {

void SelfAdInterstitial::OnAdClick() {
  sdkLog("Adsdk adUnitUrl{}", adUnit.url);
  world().sdkMessenger.broadcast<SelfAdUnit>(EVENT_ICON_CLICK, adUnit);
  sdkLog("adUnit not is null");
  PromotionDialog::OnAdClick();
}

void SelfAdInterstitial::AfterClose() {
  world().sdkMessenger.broadcast(SELFAD_CLOSED);
  PromotionDialog::AfterClose();
}

}  // namespace VelmoraSDK
