#pragma once

#include "foundation/Engine.h"

class UIGame;

/// The title badge of the victory panel, as its clips see it.
class UITitle : public Component {
 public:
  UIGame* uIGame = nullptr;
  Particles* colorParticale = nullptr;

  /// Shows the player's present title, with sparks in the colour of its rank.
  void changeReloadTitleName();
  void music_title_in();
};
