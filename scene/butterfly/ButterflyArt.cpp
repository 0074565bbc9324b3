/*
 * Makes the event's recurring pictures: pupae, butterflies, landscapes, the countdown and the back
 * button. Sprites are found by a path put together from a name and a type or scene number. Pieces
 * are added back to front, so the order of the calls decides what covers what.
 */
#include "scene/butterfly/ButterflyArt.h"

using namespace kit;

namespace butterflyArt {
namespace {

std::array<Sprite, butterflies::pupaTypes> byType(std::string_view name) {
  std::array<Sprite, butterflies::pupaTypes> sprites;
  // The counter runs along with the array, so "pupa" gives pupa0, pupa1 and so on, each at the
  // index of its type.
  for (int type = 0; Sprite & sprite : sprites)
    sprite = Sprite{fmt::format("art/butterfly/{}{}", name, type++)};
  return sprites;
}

}  // namespace

std::array<Sprite, butterflies::pupaTypes> pupaSprites() { return byType("pupa"); }

std::array<Sprite, butterflies::pupaTypes> stalkSprites() { return byType("stalk"); }

Sprite sceneSprite(int scene, std::string_view name) {
  return Sprite{fmt::format("art/butterfly/{}/{}", scene, name)};
}

HangingPupa hangingPupa(Node& parent, const Place& place, int type) {
  // With anchor and pivot on the same point, the body fits its stalk at rest and turns about that
  // point. At a size of 700 it lies 0.35 * 700 = 245 above the middle. The body is made before the
  // stalk, which therefore lies in front.
  constexpr Vec2 hook{0.5f, 0.85f};
  Node& node = group(parent, place.orElse("pupa", Vec2{0}));
  Image& body =
      picture(node, pupaSprites()[type], {.name = "body", .size = place.size, .anchor = hook, .pivot = hook});
  return {node, picture(node, stalkSprites()[type], {.name = "stalk", .size = place.size}), body};
}

ButterflyFigure& figure(Node& parent, const Place& place, int scene, int kind) {
  // Both are shares of the width, so the place's height plays no part in them: a figure 310 wide
  // gets wings of about 155 by 251 and a body of about 96 by 170.
  constexpr Vec2 wingShare{0.5f, 0.81f};
  constexpr Vec2 bodyShare{0.31f, 0.55f};
  auto& added = group(parent, place.orElse("figure", Vec2{0})).add<ButterflyFigure>();
  const Place wing{.name = "wing", .size = wingShare * place.size.x, .pivot = anchor::left};
  added.leftWings = &picture(added.node(), {}, wing);
  // The pivot is the wing's inner edge, so the mirrored wing opens to the left from the same line.
  added.leftWings->node().scale.x = -1;
  added.rightWings = &picture(added.node(), {}, wing);
  added.body = &picture(added.node(), {}, {.name = "body", .size = bodyShare * place.size.x});
  // The wings meet under the body, and are clear elsewhere along their edges, as the body is.
  for (Image* each : {added.leftWings, added.rightWings, added.body}) each->clearEdges = true;
  added.show(scene, kind);
  return added;
}

// The clip refers to the figure, which must outlive it. It starts and ends at `open`, so beats can
// loop or follow one another.
Clip wingBeat(ButterflyFigure& figure, float open, float closed, float duration) {
  // The up-beat is the slower one.
  return Clip{}.track([&figure](float degrees) { figure.fold(degrees); },
                      {{0, open}, {duration * 0.6f, closed}, {duration, open}});
}

ButterflyFigure& flutterer(Node& parent, const Place& place, int scene, int kind, float tilt) {
  ButterflyFigure& added = figure(parent, place, scene, kind);
  // Kinds beat at different rates, 1.1 seconds for kind 0 and 2.14 for kind 8, so a mixed group
  // does not move in step. The bob shares the period, so both loop together.
  const float period = 1.1f + 0.13f * static_cast<float>(kind);
  added.node().rotation.z = tilt;
  repeat(added.node(), wingBeat(added, 4, 48, period).add(bob(added.node(), place.size.x * 0.03f, period)));
  return added;
}

Node& vista(Node& parent, const Place& place, int scene) {
  Image& land = picture(parent, sceneSprite(scene, "backdrop"), place.orElse("vista", Vec2{0}));
  land.fit = Image::Fit::Cover;
  land.radius = 40;
  picture(land.node(), sceneSprite(scene, fmt::format("tree{}", butterflies::fullTree)),
          {.name = "tree", .size = Vec2{place.size.y}, .anchor = anchor::bottom, .pivot = anchor::bottom});
  return land.node();
}

Text& countdown(Node& parent, const Place& place) {
  Node& pill = shape(parent, palette::night.withAlpha(0.6f), place.orElse("countdown", {350, 80})).node();
  icon(pill, "clock", {.at = {46, 0}, .size = {62, 62}, .anchor = anchor::left});
  return label(
      pill, "",
      {.name = "time", .at = {96, 0}, .size = {236, 70}, .anchor = anchor::left, .pivot = anchor::left},
      {.size = 52, .color = palette::white, .align = Align::Left});
}

void nightfall(Node& screen) {
  constexpr int starryScene = 2;
  Image& land = backdrop(screen, palette::white);
  land.sprite = sceneSprite(starryScene, "backdrop");
  land.fit = Image::Fit::Cover;
  backdrop(screen, palette::white).gradient =
      Image::Gradient{Color::hex(0x4A3A9C, 0.86f), Color::hex(0x2C2070, 0.5f)};
}

Button& backButton(Node& screen) {
  return glyphButton(screen, "back", {.at = {120, -130}, .anchor = anchor::topLeft});
}

}  // namespace butterflyArt
