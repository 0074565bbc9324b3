#pragma once

#include <array>

#include "butterfly/ButterflyFigure.h"
#include "butterfly/Collection.h"
#include "scene/kit/Kit.h"

/// The event's pictures, as pieces for its scenes.
namespace butterflyArt {

/// In the limelight, one unit of a tree scene is this many units of the canvas.
inline constexpr float limelightUnit = 48;
inline constexpr Color leafGreen = Color::hex(0x2FA860);

/// By type. A pupa's picture lies exactly on its stalk's, and both are square.
std::array<Sprite, butterflies::pupaTypes> pupaSprites();
std::array<Sprite, butterflies::pupaTypes> stalkSprites();
Sprite sceneSprite(int scene, std::string_view name);

struct HangingPupa {
  Node& node;
  Image& stalk;
  Image& body;  ///< Swings about the point that it hangs from.
};
HangingPupa hangingPupa(Node& parent, const kit::Place& place, int type = 0);

/// A butterfly as wide as the place.
ButterflyFigure& figure(Node& parent, const kit::Place& place, int scene = 0, int kind = 0);
/// One beat of the wings, from `open` degrees up to `closed` and back.
Clip wingBeat(ButterflyFigure& figure, float open, float closed, float duration);
/// A figure that beats its wings lazily for as long as it shows.
ButterflyFigure& flutterer(Node& parent, const kit::Place& place, int scene, int kind, float tilt = 0);

/// A scene with its tree fully grown, in a rounded frame.
Node& vista(Node& parent, const kit::Place& place, int scene);
/// A clock and a time on a dark pill. The pill is the parent of the text's node.
Text& countdown(Node& parent, const kit::Place& place);
/// A veiled night landscape, which covers all behind a full screen.
void nightfall(Node& screen);
/// The arrow in a screen's upper left corner.
Button& backButton(Node& screen);

}  // namespace butterflyArt
