/*
 * Closes this dialog before opening the countdown, whichever of the two buttons is pressed;
 * neither press erases anything yet.
 */
#include "meta/settings/UIDeleteConfirmYES.h"

#include "meta/settings/UIDeleteConfirmDeleteData.h"
#include "shell/UIControl.h"

void UIDeleteConfirmYES::start() {
  for (Button* continues : {btnOK, btnBack}) continues->onClick.add([this] { btnOKClick(); });
}

void UIDeleteConfirmYES::btnOKClick() {
  dismiss();
  ui().uIDeleteConfirmDeleteData->Show();
}
