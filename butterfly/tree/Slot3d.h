#pragma once

#include "foundation/Engine.h"

/// A perch for one butterfly.
class Slot3d : public Component {
 public:
  bool IsFree = true;
  bool IsDown = false;  ///< A butterfly may also sit sideways here.
};
