/*
 * Builds the two dialogs that explain the butterfly event: the tree's info sheet, on whatever
 * canvas the caller passes, and the event's poster, on the poster layer. Both carry the same strip
 * of three life-cycle cards, set at a different height in each panel. Each builder fills its
 * dialog's panel, hands the widgets that the dialog's class works with to its fields, and then
 * stores the dialog in `UIControl`, where the rest of the game finds it.
 */
#include "butterfly/dialogs/UIActivity1_Poster.h"
#include "butterfly/dialogs/UIActivityMapInfo.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

/// From pupa to tree, in three pictures.
void addLifeCycle(Node& panel, float y) {
  // Each step returns its card's node, so the caller can put any kind of picture in it; `art` is
  // therefore measured from the middle of the card, not of the panel.
  const auto step = [&](float x, std::string text) -> Node& {
    Node& field = card(panel, {.name = "step", .at = {x, y}, .size = {280, 320}}, palette::sand).node();
    paragraph(field, std::move(text), {.at = {0, -98}, .size = {250, 100}},
              {.size = 38, .color = palette::brown});
    return field;
  };
  const Place art{.at = {0, 56}, .size = {190, 190}};
  hangingPupa(step(-340, fmt::format("Collect {} pupas", butterflies::pupasPerButterfly)), art);
  flutterer(step(0, "Hatch a butterfly"), art, 0, 1);
  picture(step(340, "Watch your tree grow"), Sprite{"art/butterfly/stage7"}, art);
  for (const float x : {-170.f, 170.f})
    glyph(panel, "next", palette::orange, {.at = {x, y}, .size = {48, 48}});
}

void addStageCard(Node& panel, int stage) {
  // Integer division makes rows of four: stage 5 is column 1, row 1, so its card lands at (-369 +
  // 246, 10 - 320) = (-123, -310).
  const Vec2 at = Vec2{-369, 10} + Vec2{246, -320} * Vec2{stage % 4, stage / 4};
  Image& field = card(panel, {.name = "stage", .at = at, .size = {222, 296}}, palette::white);
  field.gradient = Image::Gradient{Color::hex(0xC4E8FC), Color::hex(0xDDF4C4)};
  picture(field.node(), Sprite{fmt::format("art/butterfly/stage{}", stage)},
          {.at = {0, 32}, .size = {214, 214}});
  Node& count = row(field.node(), {.at = {0, -108}}, 6);
  icon(count, "butterfly", {.size = {56, 56}});
  // A threshold is the last count of the stage before, so a card shows one more: with a first
  // threshold of 4, stage 1 reads 5. Stage 0 has no threshold before it and must not reach
  // `at(-1)`, which would throw.
  label(count, std::to_string(stage == 0 ? 0 : butterflies::treeThresholds.at(stage - 1) + 1),
        {.size = {60, 56}}, {.size = 48});
}

}  // namespace

void buildTreeInfo(Node& canvas, UIControl& control) {
  auto [info, panel, title] = dialog<UIActivityMapInfo>(
      canvas, {.name = "treeInfo", .title = "YOUR TREE", .size = {1100, 1660}, .color = leafGreen});
  addLifeCycle(panel, 540);
  paragraph(panel,
            fmt::format("Every butterfly helps the tree grow. Hatch {} to complete it, and the next event "
                        "opens a new land.",
                        butterflies::hatchesPerTree),
            {.at = {0, 268}, .size = {960, 180}}, {.size = 44});
  for (int stage = 0; stage <= butterflies::fullTree; ++stage) addStageCard(panel, stage);
  info.btnGet = &button(panel, "GOT IT", {.name = "ok", .at = {0, -640}});
  control.uIActivityMapInfo = &info;
}

void buildEventPoster(const Stage& stage, UIControl& control) {
  const auto parts = dialog<UIActivity1_Poster>(
      stage.layer(Layer::Posters),
      {.name = "butterflyPoster", .title = "BUTTERFLIES", .size = {1100, 1680}, .color = palette::pink});
  UIActivity1_Poster& poster = parts.dialog;
  Node& panel = parts.panel;

  Node& scene = vista(panel, {.at = {0, 330}, .size = {960, 800}}, 0);
  flutterer(scene, {.at = {-300, 170}, .size = {300, 300}}, 0, 0, 22);
  flutterer(scene, {.at = {310, 40}, .size = {260, 260}}, 0, 1, -24);
  flutterer(scene, {.at = {130, 250}, .size = {150, 150}}, 0, 5, -14);
  flutterer(scene, {.at = {-240, -170}, .size = {170, 170}}, 0, 7, 16);
  twinkles(scene, {.size = {860, 680}});
  poster.timeText = &countdown(panel, {.at = {0, -135}});
  addLifeCycle(panel, -365);
  poster.btnSatr = &button(panel, "PLAY", {.at = {0, -670}});
  poster.btnBack = &closeButton(panel);

  // `isShowGame` hangs on a state of its own after "Close", so it is called when the closing clip
  // has run out and not while the poster is still on screen.
  poster.anim->edit("Close").then("Closed");
  poster.anim->state("Closed", Clip{}.event(0, [&poster] { poster.isShowGame(); }));
  control.uIActivity1_Poster = &poster;
}
