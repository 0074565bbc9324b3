/*
 * Decides whether the player is asked for consent, takes them through the consent service's update
 * and form, and then initialises the primary ad network. Control passes from ShowGDPRDialog
 * through the two callbacks to InitAdRequest, where the paths meet, except when the form ends
 * without permission to request ads. InitAdRequest dereferences the ad config, so that has to
 * exist by then.
 */
#include "sdk/consent/AdLogicManager.h"

#include "foundation/Analytics.h"
#include "sdk/SdkLog.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/config/Config.h"

namespace VelmoraSDK {
namespace {

constexpr const char* sampledRateKey = "cmp_cache_rate";
constexpr const char* sampleKey = "cmp_cache_val";
constexpr int everyone = 100;

Consent::PrivacyOptions readPrivacyOptions() {
  constexpr std::array names{"Unknown", "NotRequired", "Required"};
  const auto status = service<Consent>().privacyOptions();
  // The status value is the index, so the names must keep the order of the enumerators; at()
  // throws for a value past the last name.
  sdkLog("CMP PrivacyOptionsRequirementStatus{}", names.at(static_cast<std::size_t>(status)));
  return status;
}

bool isInSample(int rate) {
  auto& store = world().store;
  sdkLog("CMP match cache starting: {}", rate);
  sdkLog("CMP get from cache: {}", store.getInt(sampledRateKey));
  // A new draw is made only when the rate differs from the stored one. At a rate of 30, a draw of
  // 12 stores 1 and a draw of 30 stores 0; a later change to 50 draws afresh, so the answer may
  // flip either way.
  if (store.getInt(sampledRateKey) != rate) {
    store.setInt(sampledRateKey, rate);
    store.setInt(sampleKey, world().random.range(0, everyone) < rate);
  }
  const bool sampled = store.getInt(sampleKey) == 1;
  sdkLog("CMP show {}", sampled);
  return sampled;
}

void reportAdapter(const PrimaryAdNetwork::Adapter& adapter) {
  sdkLog("AdmobBid Adapter: {}{}", adapter.name, adapter.ready ? " is initialized." : " not ready.");
  GAEvent::Instance().SendFlow(
      adapter.ready ? GAEvent::AD_ADMOB_BIDDING_READY : GAEvent::AD_ADMOB_BIDDING_NOT_READY, adapter.name);
}

}  // namespace

bool AdLogicManager::InitAds(Node& canvas) {
  sdkLog("AdLogicManager InitAds");
  AdSdk::Instance().InitWidgets(canvas);
  // InitWidgets has already run when this returns false; only the ads depend on the settings.
  if (!Config::Init()) return false;
  AdSdk::Instance().InitAds(canvas);
  return true;
}

bool AdLogicManager::IsShowCMP() {
  sdkLog("CMP request starting");
  const int rate = AdSdk::Instance().GetCmpConfig();
  sdkLog("CMP config rate: {}", rate);
  // Rates of 0 and 100 skip the sample and leave the stored draw alone, so going from 30 to 100
  // and back to 30 brings back the earlier answer.
  return rate == everyone || (rate != 0 && isInSample(rate));
}

void AdLogicManager::ShowGDPRDialog() {
  sdkLog("CMP checking");
  // An unknown status is treated like a required one and goes through the consent update.
  if (readPrivacyOptions() == Consent::PrivacyOptions::NotRequired) InitAdRequest();
  else updateConsent({});
}

void AdLogicManager::SetDebugMode(const std::string& hash) {
  sdkLog("CMP set debug{}", hash);
  readPrivacyOptions();
  updateConsent({.debugDevice = hash});
}

void AdLogicManager::updateConsent(const Consent::Parameters& parameters) {
  service<Consent>().update(parameters, *this, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void AdLogicManager::OnConsentInfoUpdated(const std::optional<Consent::Error>& error) {
  if (error) {
    sdkLog("CMP error{}", error->message);
    sdkLog("CMP error{}", error->code);
    return InitAdRequest();
  }
  service<Consent>().showFormIfRequired(*this, [this](const auto& formError) { onFormDismissed(formError); });
}

void AdLogicManager::onFormDismissed(const std::optional<Consent::Error>& error) {
  sdkLog("CMP showing");
  // The error is tested before the permission, so a form that failed starts the ads without asking
  // canRequestAds. Without an error and without permission, sdkReady stays false and SDK_READY is
  // not sent.
  if (error) return InitAdRequest();
  if (!service<Consent>().canRequestAds()) return;
  sdkLog("CMP accept {}", GetIABPurpose());
  InitAdRequest();
}

void AdLogicManager::InitAdRequest() {
  world().sdkMessenger.broadcast(EventDefine::ATT_READY);
  const bool bidding = AdSdk::Instance().adConfig->hasAdmobBidding;
  if (bidding) sdkLog("CMP ad request");
  // The bidding flag is captured by value because the callback may run after this method has
  // returned. Setting sdkReady and sending SDK_READY below do not wait for it; the adapters'
  // answer is passed on through OnAdmobReady.
  service<PrimaryAdNetwork>().initialize(*this, [bidding](const auto& adapters) {
    if (bidding) std::ranges::for_each(adapters, reportAdapter);
    AdSdk::Instance().adConfig->OnAdmobReady(bidding);
  });
  sdkReady = true;
  world().messenger.broadcast(EventDefine::SDK_READY);
}

void AdLogicManager::ResetCMP() {
  sdkLog("CMP reset");
  service<Consent>().reset();
}

std::string AdLogicManager::GetIABPurpose() const { return service<Consent>().purposeConsents(); }

bool AdLogicManager::IsPurposeAcceptAds() const {
  const std::string purposes = GetIABPurpose();
  // A blank string counts as acceptance. Otherwise the first character decides: "1011" is
  // accepted, "0111" is not.
  return engine::trim(purposes).empty() || purposes.starts_with('1');
}

bool AdLogicManager::CanSkipCMPChecking() {
  // IsShowCMP comes first and may make and store a new draw, so this question can change the
  // stored sample.
  return !IsShowCMP() || sdkReady || service<Consent>().canRequestAds();
}

}  // namespace VelmoraSDK
