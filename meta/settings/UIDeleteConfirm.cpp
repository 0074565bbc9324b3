/*
 * Wires the opening question of the data deletion: two buttons back out, and the third opens the
 * next step without dismissing this dialog.
 */
#include "meta/settings/UIDeleteConfirm.h"

#include "meta/settings/UIDeleteConfirmYES.h"
#include "shell/UIControl.h"

void UIDeleteConfirm::start() {
  for (Button* cancels : {btnClose, BtnBack}) cancels->onClick.add([this] { btnCloseClick(); });
  btnYes->onClick.add([this] { btnYesClick(); });
}

void UIDeleteConfirm::btnCloseClick() { dismiss(); }

void UIDeleteConfirm::btnYesClick() { ui().uIDeleteConfirmYes->Show(); }
