#pragma once

#include "foundation/Engine.h"

/// One picture in the name editor's grid.
class AvatarItem : public Component {
 public:
  Node* selectedCircle = nullptr;
  Button* selfBtn = nullptr;
  int _id = 0;

  void SelectSelf();
  void RefreshSelectedCircle(int id) { selectedCircle->setActive(id == _id); }

 protected:
  void awake() override;
};
