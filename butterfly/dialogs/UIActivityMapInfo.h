#pragma once

#include "shell/StackedDialog.h"

/// The page that explains how a tree grows.
class UIActivityMapInfo : public StackedDialog {
 public:
  UIActivityMapInfo() : StackedDialog("uIActivityMapInfo") {}

  Button* btnGet = nullptr;

  void btnGetClick();

 protected:
  void awake() override;
};
