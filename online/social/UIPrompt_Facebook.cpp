/*
 * Leads from the reminder to the login dialog, and frees the pop-up slot once the reminder has
 * closed.
 */
#include "online/social/UIPrompt_Facebook.h"

#include "online/social/UIFBLogin.h"
#include "shell/UIControl.h"

void UIPrompt_Facebook::awake() {
  StackedDialog::awake();
  btnGetit->onClick.add([this] { GetitClick(); });
}

void UIPrompt_Facebook::GetitClick() {
  dismiss();
  ui().uIFBLogin->Show();
}

void UIPrompt_Facebook::AfterClose() {
  StackedDialog::AfterClose();
  ui().freePopUpSlot();
}
