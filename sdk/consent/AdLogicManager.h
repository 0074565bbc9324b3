#pragma once

#include "foundation/Singleton.h"
#include "services/Consent.h"

namespace VelmoraSDK {

/// Deals with the player's consent before any ad is requested, and then starts the primary network. An error
/// of the consent service starts the ads all the same; only a refusal keeps them away for the run.
class AdLogicManager : public Singleton<AdLogicManager> {
 public:
  /// False when the ad layer's settings cannot be read.
  bool InitAds(Node& canvas);
  /// Whether this player is among those who are asked. The draw holds for as long as the remote rate does.
  bool IsShowCMP();
  void ShowGDPRDialog();
  /// As `ShowGDPRDialog`, for a test device that counts as being in the European Economic Area.
  void SetDebugMode(const std::string& hash);
  void InitAdRequest();
  void ResetCMP();

  std::string GetIABPurpose() const;
  bool IsPurposeAcceptAds() const;
  bool CanSkipCMPChecking();

 private:
  void updateConsent(const Consent::Parameters& parameters);
  void OnConsentInfoUpdated(const std::optional<Consent::Error>& error);
  void onFormDismissed(const std::optional<Consent::Error>& error);

  bool sdkReady = false;
};

}  // namespace VelmoraSDK
