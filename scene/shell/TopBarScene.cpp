/*
 * Builds the bar at the top with its coin counter, the bee counter and the bubble that points out
 * how to switch ads off. Each piece stores its nodes and animators in `UITop`, which plays them by
 * trigger name, so the names here must match the ones it uses. The coin counter is built last and
 * so lies in front of the guide's dark backdrop, which keeps the green plus that the guide speaks
 * of in view.
 */
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "scene/shell/ShellScene.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

using namespace kit;

namespace {

// Height of the coin counter, measured down from the top edge. The ads guide hangs 130 lower, at
// -245, so the two move together.
constexpr float barY = -115;
constexpr int beeCount = 3;

void buildCoinCounter(UITop& top) {
  Node& slider = sheet(top.node(), "slider");
  // The visible parts go on the button's `face`, while `CoinBar` is the node of the whole button.
  top.btnShop = &pressable(slider, {.name = "shop",
                                    .at = {-36, barY},
                                    .size = {308, 120},
                                    .anchor = anchor::topRight,
                                    .pivot = anchor::right});
  top.CoinBar = &top.btnShop->node();
  Node& face = *top.btnShop->face;
  Image& pill = glass(face, {.name = "pill"});
  pill.node().stretch({0, 6});
  pill.stroke.color.a = 0.35f;
  top.uitopBKG = {&pill};
  top.ImageShop = &icon(face, "coin", {.at = {54, 0}, .size = {96, 96}, .anchor = anchor::left});
  top.moneyText = &label(face, "0", {.name = "coins", .at = {3, 0}}, {.size = 56, .color = palette::white});
  Image& plus = shape(face, palette::green,
                      {.name = "plus", .at = {-53, 2}, .size = {76, 76}, .anchor = anchor::right});
  plus.lip = 5;
  glyph(plus.node(), "plus", palette::white, {.size = {44, 44}});

  top.shopColor = {palette::glass, Color::hex(0x3B2A7A, 0.7f)};
  // One icon for each colour, all the same coin, so that both lists can be read with one index. It
  // copies the sprite of `ImageShop`, which must therefore exist already.
  top.shopIcon.assign(top.shopColor.size(), top.ImageShop->sprite);

  constexpr Vec2 away{0, 200};
  top.topAni = &slider.add<Animator>();
  // The resting pose, opaque and without offset, which is also where the counter should be once it
  // has slid in.
  top.topAni->state("Rest", Clip{}.alpha(slider, {{0, 1}}).slide(slider, {{0, {0, 0}}})).initial();
  top.topAni->triggered("show", slideIn(slider, away));
  top.topAni->triggered("close", slideOut(slider, away, 0.2f));
  Clip jingle;
  // Three pulses of 0.14 s, each starting as the one before it ends, so the coin beats without a
  // pause for 0.42 s.
  for (const float at : {0.f, 0.14f, 0.28f}) jingle.add(pulse(top.ImageShop->node(), 1.25f, 0.14f), at);
  top.topAni->triggered("scroll", jingle);
}

void buildBeeCounter(UITop& top) {
  // The animator lies above the counter, since it gets "In" before the counter is switched on.
  // The row of the swiped word is the one place that no board reaches, and it is empty while bees fly.
  Node& holder =
      group(top.node(), {.name = "bees", .at = {-150, puzzle::previewY}, .anchor = anchor::bottomRight});
  top.Bee = &hidden(group(holder, {.name = "hive"}));
  Node& plate = glass(*top.Bee, {.name = "plate", .size = {228, 104}}).node();
  Node& emblem = icon(plate, "bee", {.at = {58, 2}, .size = {92, 92}, .anchor = anchor::left}).node();
  top.BeeText = &label(plate, "0", {.name = "count", .at = {44, 0}, .size = {104, 80}},
                       {.size = 56, .color = palette::white});
  // Only the plate starts out transparent, until "In" brings it on. The flying bees are its
  // siblings and not its children, so they can be seen while the plate cannot.
  plate.alpha = 0;

  for (int i = 0; i < beeCount; ++i) {
    // The outer node is the one handed over for the flight, and the bobbing belongs to the body
    // inside, so the two movements add up instead of overwriting each other.
    Node& bee = hidden(group(*top.Bee, {.name = "flyingBee"}));
    Node& body = icon(bee, "bee", {.size = {130, 130}}).node();
    repeat(body, bob(body, 14, 0.3f));
    top.beeMoveObj.push_back(&bee);
  }

  constexpr Vec2 away{320, 0};
  top.BeeAni = &holder.add<Animator>();
  top.BeeAni->triggered("In", slideIn(plate, away, 0.45f));
  top.BeeAni->triggered("Out", slideOut(plate, away, 0.35f));
  // Only the bee on the plate pulses; the plate and the number keep still.
  top.BeeAni->triggered("Bubble", pulse(emblem, 1.3f, 0.2f));
}

void buildAdsGuide(UITop& top) {
  top.adsGuide = &hidden(sheet(top.node(), "adsGuide"));
  backdrop(*top.adsGuide, palette::night.withAlpha(0.6f));
  Node& bubble = panel(*top.adsGuide, {.at = {-40, barY - 130},
                                       .size = {900, 520},
                                       .anchor = anchor::topRight,
                                       .pivot = anchor::topRight})
                     .node();
  // A square turned by 45 degrees and centred close to the bubble's top edge: the corner that
  // sticks out looks like a pointer towards the bar.
  shape(bubble, palette::cream,
        {.name = "tail", .at = {-120, -4}, .size = {76, 76}, .anchor = anchor::topRight}, 12)
      .node()
      .rotation.z = 45;
  icon(bubble, "no_ads", {.at = {-290, 90}, .size = {210, 210}});
  heading(bubble, "TIRED OF ADS?", {.at = {120, 170}, .size = {560, 90}}, {.size = 72, .align = Align::Left});
  paragraph(bubble, "Tap the green plus to switch ads off in the shop.",
            {.at = {120, 45}, .size = {560, 150}},
            {.size = 42, .color = palette::muted, .align = Align::Left});
  top.adsGuideCloseBtn = &button(bubble, "GOT IT", {.name = "close", .at = {0, -150}, .size = {420, 130}});
  // The backdrop fades with the whole guide, while the bubble alone pops in.
  playOnShow(*top.adsGuide, fadeIn(*top.adsGuide).add(popIn(bubble)));
}

}  // namespace

void buildTopBar(const Stage& stage, UIControl& control) {
  auto& top = screen<UITop>(stage.main.node(), "top");
  // The bar comes and goes by its own triggers, and is often shown while it shows already.
  top.anim->state("Open", Clip{});
  // Changes nothing itself, but lasts the 0.2 s that the counter's slide-out takes, which leaves
  // it time to finish.
  top.anim->state("Close", Clip{}.lasting(0.2f));
  buildAdsGuide(top);
  buildBeeCounter(top);
  buildCoinCounter(top);
  top.topTotop();
  control.uITop = &top;
}
