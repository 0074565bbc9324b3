#pragma once

#include "foundation/Singleton.h"

/// Turns an opportunity for an interstitial into a wait that always ends: when the ad closes, when the ad
/// layer cancels, when the game returns from the background, or after a few seconds without an ad.
class InterstitalController : public Singleton<InterstitalController> {
 public:
  void Init();
  /// For `world().scheduler`. Calls `cb` once, whether or not an ad was shown. Waits that overlap end
  /// together.
  Routine WaitForInterstitial(Callback cb);

 protected:
  void onPause(bool paused) override;

 private:
  Routine ShowInterstitial();
  void askForAd(int afterSeconds);
  void finish();

  int times = 0;  ///< Opportunities in this run.
  bool isWaitingForAd = false;
  bool isInited = false;
  bool isFinished = false;
};
