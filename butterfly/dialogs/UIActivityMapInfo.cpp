#include "butterfly/dialogs/UIActivityMapInfo.h"

#include "foundation/GameMusic.h"

void UIActivityMapInfo::awake() {
  StackedDialog::awake();
  btnGet->onClick.add([this] { btnGetClick(); });
}

void UIActivityMapInfo::btnGetClick() {
  playSound("btn_click");
  Close();
}
