#pragma once

#include "scene/kit/Kit.h"

class UIPVP_PostEnd;
class UIPVP_Poster;
class UIPVP_Rank;
class UIPVP_Reawards;

namespace raceScene {

inline constexpr std::array<const char*, 3> medals{"medal_gold", "medal_silver", "medal_bronze"};

/// One sprite for each kind of box: `piece` is "gift", "box" or "lid".
std::vector<Sprite> boxSprites(std::string_view piece);
/// A clock and a time on a dark pill.
Text& countdownPill(Node& parent, Vec2 at, Vec2 anchor = kit::anchor::centre);

UIPVP_Rank& standings(Node& layer);
UIPVP_Poster& startPoster(Node& layer);
UIPVP_PostEnd& resultPoster(Node& layer);
UIPVP_Reawards& rewards(Node& layer);

}  // namespace raceScene
