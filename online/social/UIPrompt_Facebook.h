#pragma once

#include "shell/StackedDialog.h"

/// The home screen's one reminder of the social login. Its only button leads to `UIFBLogin`.
class UIPrompt_Facebook : public StackedDialog {
 public:
  UIPrompt_Facebook() : StackedDialog("UIPrompt_Facebook") {}

  Button* btnGetit = nullptr;

  void GetitClick();

 protected:
  void awake() override;
  void AfterClose() override;
};
