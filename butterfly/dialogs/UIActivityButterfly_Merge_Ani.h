#pragma once

#include "foundation/Engine.h"

class UIActivityButterfly_Merge;

/// Sits on the merge's animated stage, and passes the events of its "merge" clip on to the dialog.
class UIActivityButterfly_Merge_Ani : public Component {
 public:
  UIActivityButterfly_Merge* uIActivityButterfly_Merge = nullptr;

  void StartMergeSoundEvent();
  /// The two have met: the larger one takes their place.
  void isTimeToIn();
  void isTimeToOut();
};
