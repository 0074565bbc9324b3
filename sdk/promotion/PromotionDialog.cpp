/*
 * Holds one promotion, loads its picture before opening and sends a click to its store address.
 * SetAd must come before showing, since loading reads the stored unit.
 */
#include "sdk/promotion/PromotionDialog.h"

#include "services/Platform.h"

namespace VelmoraSDK {

void PromotionDialog::awake() {
  uiCloseBtn->onClick.add([this] { Close(); });
  world().input.captureBack(*this, [this] { Close(); });
}

void PromotionDialog::SetAd(SelfAdUnit unit) {
  sdkLog("SetAd adUnit = {}", unit.assetName);
  adUnit = std::move(unit);
}

void PromotionDialog::OnAdClick() { service<Platform>().openAddress(adUnit.url); }

Routine PromotionDialog::loadAndShow() {
  co_await Utils::SetTexture(uiAdImage, adUnit.texture);
  Show();
}

}  // namespace VelmoraSDK
