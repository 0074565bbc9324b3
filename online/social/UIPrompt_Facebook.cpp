#include "online/social/UIPrompt_Facebook.h"

#include "foundation/GameMusic.h"
#include "online/social/UIFBLogin.h"
#include "shell/UIControl.h"

void UIPrompt_Facebook::awake() {
  StackedDialog::awake();
  btnGetit->onClick.add([this] { GetitClick(); });
}

void UIPrompt_Facebook::GetitClick() {
  playSound("btn_click");
  Close();
  ui().uIFBLogin->Show();
}

void UIPrompt_Facebook::AfterClose() {
  StackedDialog::AfterClose();
  ui().freePopUpSlot();
}
