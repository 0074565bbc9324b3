#pragma once

#include <array>
#include <string>

#include "butterfly/Collection.h"
#include "foundation/Engine.h"

class ButterflyFigure;

/// One butterfly in the album.
class Butterfly_Card : public Component {
 public:
  // By level.
  std::array<Node*, butterflies::largest + 1> bgs{};
  std::array<Node*, butterflies::largest + 1> stars{};
  ButterflyFigure* figure = nullptr;
  Animator* _curAnimator = nullptr;
  Text* nameTxt = nullptr;
  int _id = 0;

  /// The card shows the name of the kind, whatever the butterfly's own.
  void InitSelf(int id, int kind, int level, const std::string& name, int activity);
  void OnFingerTouch() { _curAnimator->setTrigger("fly"); }
};
