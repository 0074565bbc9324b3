#pragma once

#include "foundation/UIDialog.h"

namespace VelmoraSDK {

/// Five stars to tap. However the dialog closes, the player is not asked again.
class UITipRate : public UIDialog {
 public:
  static constexpr int starCount = 5;

  std::array<Toggle*, starCount> mStars{};

  /// Makes each star rate when it is switched on.
  void Init();
  /// Wires the stars a second time.
  void Star() { Init(); }
  /// Rates and closes, after a moment in which the stars are seen lit.
  void StarMark(int num);
  void OnCloseClick() { Close(); }

 protected:
  void awake() override { Init(); }
  void BeforeShow() override;
  void BeforeClose() override;
};

}  // namespace VelmoraSDK
