/*
 * Presents the `SelfAd` catalogue as an ad provider: `Init` passes the catalogue its addresses,
 * and showing an interstitial takes a unit from it and hands that to a window. The window's
 * closing message comes back through the messenger and is passed on as `ad_closed`.
 */
#include "sdk/promotion/SelfAdWrapper.h"

#include "sdk/config/AdConfig.h"
#include "sdk/promotion/SelfAd.h"
#include "sdk/promotion/SelfAdInterstitial.h"

namespace VelmoraSDK {

void SelfAdWrapper::Init(Node& go, const AdConfig* conf, bool gdprState, EventCallback callback) {
  world().sdkMessenger.subscribe<>(SelfAdInterstitial::SELFAD_CLOSED, *this, [this] {
    // Cleared before the event goes out, so a callback that shows the next interstitial gets a new
    // window.
    uiInterstitial = {};
    SafeCallback(AdEvent::ad_closed);
  });
  if (conf) AdBase::Init(go, conf, gdprState, std::move(callback));
  ChangeParent(go);

  const OptionList options = conf ? conf->GetOwnOpts() : OptionList{};
  const std::string confUrl = options.last("conf").value_or("");
  const std::string iconUrl = options.last("icon_url").value_or("");
  const std::string picUrl = options.last("pic_url").value_or("");
  sdkLog("AdSdk selfad wrapper Init confUrl: {}", confUrl);
  sdkLog("AdSdk selfad wrapper Init iconUrl: {}", iconUrl);
  sdkLog("AdSdk selfad wrapper Init picUrl: {}", picUrl);
  SelfAd::Instance().Init(confUrl, iconUrl, picUrl);
}

bool SelfAdWrapper::IsInterstitalLoaded() { return SelfAd::Instance().IsShowAd(); }

void SelfAdWrapper::ShowInterstitial() {
  sdkLog("SelfAdWrapper ShowInterstitial");
  // With no unit available nothing opens and no event is raised.
  if (const auto unit = SelfAd::Instance().GetAvaiableAd("interstitial")) ShowInterstitial(*unit);
}

void SelfAdWrapper::ShowInterstitial(const SelfAdUnit& unit) {
  if (!uiInterstitial) uiInterstitial = UIDialog::Create<SelfAdInterstitial>(*goParent, "UIAdsWindow");
  uiInterstitial->SetAd(unit);
  SafeCallback(AdEvent::ad_will_open);
  uiInterstitial->ShowAdInterstitial();
}

}  // namespace VelmoraSDK
