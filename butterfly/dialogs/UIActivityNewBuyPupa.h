#pragma once

#include "butterfly/dialogs/UIActivityNewPupa.h"

/// The hatch dialog for a bought pupa. Nothing sells pupas yet.
class UIActivityNewBuyPupa : public UIActivityNewPupa {
 public:
  void creNewButterfly() override;
};
