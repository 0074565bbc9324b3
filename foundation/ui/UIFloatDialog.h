#pragma once

#include "foundation/EventDefine.h"
#include "foundation/UIDialog.h"

namespace VelmoraGame {

/// A dialog that announces its coming and going, and that the back key closes.
class UIFloatDialog : public UIDialog {
 public:
  bool escape = true;

 protected:
  void update() override {
    if (escape && world().input.pressed(engine::Key::Back)) Close();
  }
  void BeforeShow() override { world().messenger.broadcast(EventDefine::FLOAT_DIALOG_SHOW); }
  void AfterClose() override { world().messenger.broadcast(EventDefine::FLOAT_DIALOG_HIDE); }
};

}  // namespace VelmoraGame
