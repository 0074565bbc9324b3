#pragma once

#include "shell/UIControl.h"

inline int avatarCount() { return static_cast<int>(ui().avatarIcons.size()); }

/// Avatar 0 for an index that is out of range: other devices and remote lists write these.
inline Sprite avatarSprite(int index) {
  return ui().avatarIcons.at(index >= 0 && index < avatarCount() ? index : 0);
}
