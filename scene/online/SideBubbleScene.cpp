/*
 * Builds a small banner that slides in from the left edge and closes when it is pressed. Its texts
 * start empty and are filled through UISideBubbleTip; the clips "Open", "Close" and "Zoom" do the
 * moving.
 */
#include "online/boards/UISideBubbleTip.h"
#include "scene/kit/Kit.h"
#include "scene/online/OnlineScene.h"
#include "shell/UIControl.h"

using namespace kit;

void buildSideBubble(const Stage& stage, UIControl& control) {
  constexpr Vec2 size{500, 190};
  // The body rests with its centre at x = 500 / 2 + 24 = 274. Shifted by -560 the centre is at
  // -286 and the right edge at -36, just out of sight.
  constexpr Vec2 offScreen{-size.x - 60, 0};
  auto& bubble = screen<UISideBubbleTip>(stage.layer(Layer::Banners), "sideBubble");
  Button& body =
      pressable(bubble.node(),
                {.name = "close", .at = {size.x / 2 + 24, -430}, .size = size, .anchor = anchor::topLeft});
  body.onClick.add([&bubble] { bubble.btnCloseClick(); });

  Image& slab = panel(*body.face, {.size = size});
  slab.lip = 10;
  slab.color = palette::violet;  // It lies over white cells.
  Node& face = slab.node();
  // Both icons take the same spot. Their order here is their index in activityIcons: trophy 0,
  // flag 1.
  for (const char* name : {"trophy", "flag"})
    bubble.activityIcons.push_back(
        &icon(face, name, {.at = {100, 0}, .size = {140, 140}, .anchor = anchor::left}).node());
  bubble.rankTitleText =
      &heading(face, "", {.name = "title", .at = {76, 46}, .size = {290, 70}}, {.color = palette::white});
  bubble.rankText = &label(face, "", {.name = "place", .at = {76, -34}, .size = {270, 100}},
                           {.size = 84, .color = palette::gold});

  Node& number = bubble.rankText->node();
  bubble.anim->state("Open",
                     slideIn(body.node(), offScreen).event(0, [&bubble] { bubble.EnterSoundEvent(); }));
  bubble.anim->state("Close", slideOut(body.node(), offScreen));
  bubble.anim->triggered(
      "Zoom", Clip{}.scale(number, {{0, 1}, {1.2f, 1.3f, Ease::InCubic}, {1.5f, 1, Ease::OutBack}}));
  control.uISideBubbleTip = &bubble;
}
