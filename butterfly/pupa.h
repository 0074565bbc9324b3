#pragma once

#include <array>
#include <string_view>

#include "butterfly/Collection.h"
#include "foundation/Engine.h"

/// A pupa on its stalk, with a counter where it has one.
class pupa : public Component {
 public:
  Image* stalk = nullptr;
  Image* pupaBkg = nullptr;
  std::array<Sprite, butterflies::pupaTypes> stalks;
  std::array<Sprite, butterflies::pupaTypes> pupaBkgs;
  Text* info = nullptr;
  Animator* pupuaAni = nullptr;

  /// An unknown type keeps the pictures.
  void Init(int type);
  void setInfo(int min, int max) { info->text = fmt::format("{}/{}", min, max); }
  void initAni() { triggerAni("Init"); }
  void shakeAni() { triggerAni("Shake"); }
  void triggerAni(std::string_view name);
};
