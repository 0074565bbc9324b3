/*
 * Shows an explanation whose one button dismisses it.
 */
#include "butterfly/dialogs/UIActivityMapInfo.h"

void UIActivityMapInfo::awake() {
  StackedDialog::awake();
  btnGet->onClick.add([this] { btnGetClick(); });
}

void UIActivityMapInfo::btnGetClick() { dismiss(); }
