/*
 * Keeps a saved count of rating opportunities and a saved flag that ends the counting; `awake`
 * loads both.
 */
#include "sdk/rating/RateController.h"

#include "foundation/Saturating.h"
#include "sdk/SdkLog.h"
#include "sdk/ads/AdSdk.h"

namespace VelmoraSDK {

void RateController::awake() {
  saveData = GameSaveData::Instance().Load<RateCtrlSaveDate>(saveKey).value_or(RateCtrlSaveDate{});
}

bool RateController::IsShowRate() {
  if (rated()) {
    sdkLog("RateController not allow to rate or already rated!");
    return false;
  }
  // Saved before the decision, so an opportunity that shows no prompt counts too.
  addSaturating(saveData.askedRateTime, 1);
  Save();
  const int period = AdSdk::Instance().GetRatePopTimes();
  // A period of 3 shows at counts 3, 6 and 9; below 1 it never shows, and the first test keeps a
  // zero out of the division.
  const bool show = period >= 1 && saveData.askedRateTime % period == 0;
  sdkLog("RateController IsShowRate show = {}, saveData.askedRateTime = {}, rate_pop: {}", show,
         saveData.askedRateTime, period);
  return show;
}

void RateController::Rate(int star) {
  if (IsRatePass(star)) ShowRate();
  engine::log::info("RateController Rate star = {}", star);
  SetIsRated(true);
}

void RateController::ShowRate() { AdSdk::ShowRate(); }

void RateController::SetIsRated(bool value) {
  saveData.isRated = value;
  Save();
}

void RateController::Save() { GameSaveData::Instance().Save(saveKey, saveData); }

}  // namespace VelmoraSDK
