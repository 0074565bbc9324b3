#pragma once

#include "shell/StackedDialog.h"

/// Tells of a failed connection or service. Fill it first, then show it.
class UINet : public StackedDialog {
 public:
  enum Type { VideoServer = 0, Store = 1 };

  UINet() : StackedDialog("UINet") {}

  Button* btnClose = nullptr;
  Text* information = nullptr;

  void setInformation(int type);
  void setCustomInfomation(std::string text) { information->text = std::move(text); }
  void btnCloseClick();

 protected:
  void start() override;
};
