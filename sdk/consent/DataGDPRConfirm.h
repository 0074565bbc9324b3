#pragma once

#include "foundation/GameSaveData.h"

namespace VelmoraSDK {

struct GDPRConfirm {
  bool firstShow = true;  ///< The dialog has not been shown yet.
  bool agree = true;      ///< Ads may be personalised.
  JSON_FIELDS(firstShow, agree)
};

/// The stored answer to the game's own, older consent dialog.
class DataGDPRConfirm : public Singleton<DataGDPRConfirm> {
 public:
  static constexpr const char* GDPRConfirmName = "GDPRConfirm";

  bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
  bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
  void SetGDPRFirstShow(bool firstShow) { save({firstShow, gdprConfirm.agree}); }
  void SetGDPRAgreeState(bool agree) { save({gdprConfirm.firstShow, agree}); }

 protected:
  void awake() override {
    save(GameSaveData::Instance().Load<GDPRConfirm>(GDPRConfirmName).value_or(GDPRConfirm{}));
  }

 private:
  void save(GDPRConfirm record) {
    gdprConfirm = record;
    GameSaveData::Instance().Save(GDPRConfirmName, record);
  }

  GDPRConfirm gdprConfirm;
};

}  // namespace VelmoraSDK
