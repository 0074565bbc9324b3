#pragma once

#include "foundation/Engine.h"

/// The picture of a butterfly: a body between two wings, of which the left is the mirror of the right.
class ButterflyFigure : public Component {
 public:
  Image* leftWings = nullptr;
  Image* rightWings = nullptr;
  Image* body = nullptr;

  void show(int scene, int kind);
  /// Raises both wings towards the viewer; at 0 they lie flat.
  void fold(float degrees);
};
