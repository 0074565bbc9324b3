#pragma once

#include "foundation/Engine.h"

/// The line under a blank, which is lively while that blank is the current one. Its look fills its node.
class UnderLine : public Component {
 public:
  Animator* animator = nullptr;

  void InitSelf(Vec3 position, float width) {
    node().sizeDelta.x = width;
    node().setPosition(position);
  }
  void Shake() { animator->setTrigger("shake"); }
  void Quite() { animator->setTrigger("quite"); }
};
