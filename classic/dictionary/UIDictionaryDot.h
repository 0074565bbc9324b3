#pragma once

#include "foundation/Engine.h"

/// Stands for one page of the dictionary.
class UIDictionaryDot : public Component {
 public:
  Node* OpenDot = nullptr;
  Node* CloseDot = nullptr;

  void refreshDot(bool current) {
    OpenDot->setActive(current);
    CloseDot->setActive(!current);
  }
};
