#pragma once

#include "foundation/GameSaveData.h"

namespace VelmoraSDK {

/// Decides when to ask the player for a rating, and remembers that they have answered.
class RateController : public Singleton<RateController> {
 public:
  static constexpr const char* saveKey = "RateCtrlSaveDate";

  struct RateCtrlSaveDate {
    int askedRateTime = 0;  ///< Opportunities so far, over all runs.
    bool isRated = false;   ///< Dismissing the prompt counts too.
    JSON_FIELDS(askedRateTime, isRated)
  };

  RateCtrlSaveDate saveData;

  bool rated() const { return saveData.isRated; }
  /// Counts an opportunity, and tells whether to show the prompt at this one.
  bool IsShowRate();
  /// A good rating also opens the store page.
  void Rate(int star);
  static bool IsRatePass(int star) { return star > 3; }
  static void ShowRate();
  void SetIsRated(bool value);
  void Save();

 protected:
  void awake() override;
};

}  // namespace VelmoraSDK
