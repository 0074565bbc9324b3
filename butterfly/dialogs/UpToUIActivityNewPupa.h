#pragma once

#include "foundation/Engine.h"

class UIActivityNewPupa;

/// Sits on the hatch's animated stage, and passes the events of its "open" clip on to the dialog.
class UpToUIActivityNewPupa : public Component {
 public:
  UIActivityNewPupa* uIActivityNewPupa = nullptr;

  /// The pupa has burst: the newborn appears in front of the dialog.
  void creNewButterfly();
  void isTimeToClose();
};
