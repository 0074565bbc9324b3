#include "shell/StackedDialog.h"

#include "shell/UIControl.h"

void StackedDialog::BeforeShow() {
  // A dialog that is shown again before it has closed closes only once. A second entry would stay behind
  // and keep every swipe from the screen below.
  ui().UIStack.remove(stackName_);
  ui().UIStack.push(stackName_);
}

void StackedDialog::AfterClose() { ui().UIStack.remove(stackName_); }
