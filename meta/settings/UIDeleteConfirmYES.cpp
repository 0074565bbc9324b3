#include "meta/settings/UIDeleteConfirmYES.h"

#include "foundation/GameMusic.h"
#include "meta/settings/UIDeleteConfirmDeleteData.h"
#include "shell/UIControl.h"

void UIDeleteConfirmYES::start() {
  for (Button* continues : {btnOK, btnBack}) continues->onClick.add([this] { btnOKClick(); });
}

void UIDeleteConfirmYES::btnOKClick() {
  playSound(GameMusic::BTN_CLICK);
  Close();
  ui().uIDeleteConfirmDeleteData->Show();
}
