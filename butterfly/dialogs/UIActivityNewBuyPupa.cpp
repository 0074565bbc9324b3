#include "butterfly/dialogs/UIActivityNewBuyPupa.h"

#include "shell/UIControl.h"

void UIActivityNewBuyPupa::creNewButterfly() {
  // The record hands the newborn to the root controller's hatch dialog, so this one stands in for it.
  UIActivityNewPupa* const usual = std::exchange(ui().UIActivityNewPupa, this);
  UIActivityNewPupa::creNewButterfly();
  ui().UIActivityNewPupa = usual;
}
