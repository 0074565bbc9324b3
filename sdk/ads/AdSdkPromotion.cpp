/*
 * Connects the game's own promotions to the ad layer: registers their provider beside the others,
 * opens them as interstitials, and puts one in the quit dialog when it can. Promotions give way to
 * the kill switch, whereas quitting must still work, so ShowQuit falls back to a plain window.
 */
#include "sdk/ads/AdSdk.h"
#include "sdk/promotion/AdRewardBoard.h"
#include "sdk/promotion/SelfAdQuitDialog.h"
#include "sdk/promotion/SelfAdWrapper.h"
#include "sdk/promotion/UIQuitWindow.h"

namespace VelmoraSDK {

void AdSdk::addOwnProvider(const AdInitObject& request) {
  auto provider = std::make_unique<SelfAdWrapper>();
  provider->Init(*request.canvasGo, request.adConfig, request.gdprConsent, request.OnAdEvent);
  // The raw pointer is taken before the move below empties `provider`. A later registration does
  // not replace the first.
  if (!ownProvider_) ownProvider_ = provider.get();
  SetAdList(std::move(provider));
}

bool AdSdk::IsShowSelfAd() const {
  return !isKilled() && IsShowProvider(SelfAdWrapper::id) && SelfAd::Instance().IsShowAd();
}

bool AdSdk::IsShowRewardBoard() const {
  return !isKilled() && SelfAd::Instance().inited() && IsShowProvider(SelfAdWrapper::id) &&
         AdRewardBoard::Instance().inited();
}

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData) {
  if (isKilled() || !ownProvider_) return;
  if (const auto unit = SelfAd::Instance().GetAvaiableAd(iconData)) ownProvider_->ShowInterstitial(*unit);
}

void AdSdk::ShowQuit() {
  const bool promotes = !isKilled() && ownProvider_;
  // Without a promotion to show, control falls through to the plain window, which is kept and
  // reused.
  if (const auto unit = promotes ? SelfAd::Instance().GetAvaiableAd("quit") : std::nullopt) {
    uiQuitDialog = UIDialog::Create<SelfAdQuitDialog>(*canvasGo, "UIAdQuit");
    uiQuitDialog->SetAd(*unit);
    return uiQuitDialog->ShowQuitDialog();
  }
  if (!quitWindow_) quitWindow_ = UIDialog::Create<UIQuitWindow>(*canvasGo, "UIQuitWindow");
  // With no window to ask the player, the game goes straight to SentToBack.
  if (!quitWindow_) SentToBack();
  else if (!quitWindow_->GetDialogActiveSelf()) quitWindow_->Show();
}

bool AdSdk::IsShowingQuitDialog() const { return uiQuitDialog && uiQuitDialog->GetDialogActiveSelf(); }

}  // namespace VelmoraSDK
