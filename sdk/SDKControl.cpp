/*
 * Brings up purchases, ads, attribution and notifications, mostly through callbacks. `awake`
 * starts the services core, whose success leads to `startServices`; that subscribes to the ad
 * layer's messages and then starts the layer. From there the messages drive things: a ready
 * configuration leads to the consent dialog or the first request, and each request for a provider
 * is answered with an object that `AdSdk` then owns. The test switches are read once, on the way.
 */
#include "sdk/SDKControl.h"

#include "foundation/Analytics.h"
#include "meta/LocalNotificationSender.h"
#include "meta/shop/IAPManager.h"
#include "sdk/SdkLog.h"
#include "sdk/ads/AdAdmob.h"
#include "sdk/ads/AdFacebook.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/consent/AdLogicManager.h"
#include "services/Analytics.h"
#include "services/ServicesCore.h"
#include "services/Settings.h"

using VelmoraSDK::AdBase;
using VelmoraSDK::AdConfig;
using VelmoraSDK::AdEvent;
using VelmoraSDK::AdInitObject;
using VelmoraSDK::AdLogicManager;
using VelmoraSDK::AdSdk;
using VelmoraSDK::sdkLog;

namespace {

std::string testDevice() { return world().store.getString(SDKControl::testDeviceKey); }

/// Whether the developer's switch is on. Either one makes this a test device.
bool enterTestMode(std::string_view key) {
  if (world().store.getInt(key) != 1) return false;
  if (!testDevice().empty()) service<SecondaryAdNetwork>().addTestDevice(testDevice());
  return true;
}

std::unique_ptr<AdBase> makeProvider(const std::string& id, bool bidding, bool forTest) {
  if (id == "fb" || id == "fb2") return std::make_unique<VelmoraSDK::AdFacebook>(id);
  // The condition picks which ids count: with bidding only "admobbid" matches, without it only
  // "admob" and "admob2". The "fb" ids work in both cases, and an id that matches nothing gives
  // null.
  if (bidding ? id == "admobbid" : id == "admob" || id == "admob2")
    return std::make_unique<VelmoraSDK::AdAdmob>(id, forTest);
  return nullptr;
}

// Overrides the loaded configuration: bidding is switched on, and the provider list is replaced by
// the ids that are on in "ad_provider_abid". `OnAdInit` later reads the same bidding flag to
// choose the provider.
void testBidding(AdConfig& config) {
  config.hasAdmobBidding = true;
  config.providers = config.GetOpts("ad_provider_abid").switchedOn();
  for (const std::string& id : config.providers) sdkLog("AdmobBid provider{}", id);
  AdLogicManager::Instance().SetDebugMode(testDevice());
}

}  // namespace

SDKControl* SDKControl::instance() { return world().state<Handle<SDKControl>>().get(); }

void SDKControl::awake() {
  // Set before the services start, so that `instance()` already works for whatever their callbacks
  // run.
  world().state<Handle<SDKControl>>() = this;
  service<ServicesCore>().initialize(
      *this, [this] { startServices(); }, [] { engine::log::warn("The services core did not start"); });
}

void SDKControl::start() { InterstitalController::Instance().Init(); }

void SDKControl::startServices() {
  VelmoraGame::IAPManager::Instance().Init();
  // The order matters here. `OnAdInit` and `OnAdConfigReady` read the two flags, so these are set
  // before the subscriptions, and the subscriptions come before `InitAds`, so that no message sent
  // during it is missed. If `InitAds` fails, notifications are not started and `isNotification`
  // stays false.
  forTest = enterTestMode(testAdKey);
  testAdmobBiding = enterTestMode(testBiddingKey);
  listenToAdLayer();
  if (!AdLogicManager::Instance().InitAds(*uiRoot)) return;
  LocalNotificationSender::Instance().Init();
  isNotification = true;
}

void SDKControl::listenToAdLayer() {
  auto& messenger = world().sdkMessenger;
  messenger.subscribe<AdBase*, AdEvent>(
      AdSdk::MESSAGE_ADSDK_EVENT, *this,
      [](AdBase* provider, AdEvent event) { OnAdSdkEventFire(*provider, event); });
  messenger.subscribe<AdInitObject>(AdSdk::MESSAGE_ADSDK_INIT, *this,
                                    [this](const AdInitObject& request) { OnAdInit(request); });
  messenger.subscribe<>(EventDefine::ATT_READY, *this, [this] { OnATTReady(); });
  messenger.subscribe<AdConfig*>(AdConfig::AD_CONFIG_INITED, *this,
                                 [this](AdConfig* config) { OnAdConfigReady(*config); });
}

void SDKControl::OnAdInit(const AdInitObject& request) {
  auto provider = makeProvider(request.adName, request.adConfig->hasAdmobBidding, forTest);
  // An unknown id is dropped without a message, and the list of providers stays as it was.
  if (!provider) return;
  provider->Init(*request.canvasGo, request.adConfig, request.gdprConsent, request.OnAdEvent);
  AdSdk::Instance().SetAdList(std::move(provider));
}

void SDKControl::OnAdConfigReady(AdConfig& config) {
  // Acts only on a configuration that has been initialised, and then takes exactly one path:
  // bidding test, consent dialog or immediate request, in that order of precedence.
  if (!config.isInit) return;
  auto& consent = AdLogicManager::Instance();
  if (testAdmobBiding) testBidding(config);
  else if (consent.IsShowCMP()) consent.ShowGDPRDialog();
  else consent.InitAdRequest();
}

void SDKControl::OnATTReady() {
  auto& attribution = service<Attribution>();
  // The ids are handed over before `start`, so that what is sent from then on can carry them.
  attribution.identify(TAEvent::DeviceID(),
                       {{"ta_distinct_id", TAEvent::DistinctId()}, {"ta_account_id", TAEvent::DeviceID()}});
  sdkLog("adlogic Appsflyer initSDK");
  attribution.start(settings().attributionKey);
  sendAttribution("af_star_game", {{"af_star_game", "click"}});

  // Reads `adConfig`, which must exist by the time this message arrives. Only the value "1" starts
  // the connector.
  for (const std::string& value : AdSdk::Instance().adConfig->GetAppOpts().all("af_connector")) {
    if (value != "1") continue;
    attribution.startRevenueConnector();
    afConnectorEnabled = true;
    sdkLog("Appsflyer Connector Start");
  }
}

// Any type other than 0 or 1 is logged and otherwise ignored.
void SDKControl::OnOpenAdsLoaded(int type) {
  sdkLog("open ads loaded:{0}", type);
  if (type == 0) AdSdk::Instance().ShowInterstitial();
  else if (type == 1) AdSdk::Instance().ShowRewardedVideo();
}

void SDKControl::onPause(bool paused) {
  if (paused) return AdSdk::Instance().OnPause();
  AdSdk::Instance().OnResume();
  // Skipped unless `startServices` got as far as initialising the sender.
  if (isNotification) LocalNotificationSender::Instance().ClearInvalidNotifications();
}
