#pragma once

#include "foundation/UIDialog.h"

namespace VelmoraSDK {

/// The game's own, older consent dialog. It is made for one showing.
class UIGDPRConfirmDialog : public UIDialog {
 public:
  Button* mDisagreeBtn = nullptr;
  Button* mAgreeBtn = nullptr;

  void ClickDisagree() { answer(false); }
  void ClickAgree() { answer(true); }

 protected:
  void awake() override;
  void AfterShow() override;
  void AfterClose() override { node().destroy(); }

 private:
  void answer(bool agree);
};

}  // namespace VelmoraSDK
