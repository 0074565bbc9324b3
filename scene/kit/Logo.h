#pragma once

#include "scene/kit/Basics.h"

namespace kit {

/// Where the loading screen has the logo. A screen that follows it keeps the logo still by using the same.
inline const Place logoPlace{.name = "logo", .at = {0, -450}, .anchor = anchor::top};

/// The game's name in letter tiles, 1200 by 200, with a wave running through them now and then.
Node& logo(Node& parent, const Place& place = logoPlace);

/// A square tile with one letter on it. Returns the letter; the tile is its node's parent.
Text& letterTile(Node& parent, char letter, const Place& place, Color tile, Color ink);

}  // namespace kit
