#include "classic/combo/UICombo.h"
#include "classic/extras/UITipsBanner.h"
#include "classic/game/UIGame.h"
#include "classic/wheel/FadeWhileSwiping.h"
#include "foundation/GameMusic.h"
#include "scene/classic/ClassicScene.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

/// The praise takes the word preview's place, and gives it back as soon as the next swipe begins.
UICombo& buildCombo(Node& layer, const LetterWheel& wheel) {
  Node& node = hidden(group(layer, {.name = "combo", .at = {0, puzzle::previewY}, .anchor = anchor::bottom}));
  node.add<FadeWhileSwiping>(wheel);
  auto& combo = node.add<UICombo>();
  combo.comboSprites = {{"GREAT!", palette::green},     {"AMAZING!", palette::pink},
                        {"SUPERB!", palette::violet},   {"BRILLIANT!", palette::orange},
                        {"EXCELLENT!", palette::blue},  {"FANTASTIC!", palette::red},
                        {"SPLENDID!", palette::violet}, {"WONDERFUL!", palette::pink}};

  Node& banner = hidden(group(node, {.name = "praise"}));
  effect(banner, "glow", palette::gold.withAlpha(0.6f), {.size = {1000, 380}}).fit = Image::Fit::Stretch;
  twinkles(banner, {.size = {860, 280}});
  Node& sparks = sparkBurst(banner, {.size = {520, 40}}).node();
  combo.titleBg = &picture(banner, Sprite{"art/classic/ribbon"}, {.name = "ribbon", .size = {780, 195}});
  combo.caption = &heading(banner, "", {.name = "word", .at = {0, 14}, .size = {500, 120}},
                           {.size = 92, .color = palette::white, .spacing = 3});
  combo.caption->outline.width = 5;

  combo.animator = &node.add<Animator>();
  combo.animator
      ->triggered("show", Clip{}
                              .show(0, banner)
                              .hide(0, sparks)
                              .show(0.1f, sparks)
                              .event(0, [] { playSound(GameMusic::attaboy); })
                              .add(slideIn(banner, {0, -30}, 0.2f))
                              .add(popIn(banner, 0.34f))
                              .add(popIn(combo.caption->node()), 0.08f)
                              .event(1.25f, [&combo] { combo.aniEnd(); }))
      .then("close");
  combo.animator->triggered("close", slideOut(banner, {0, 70}).hide(0.25f, banner));
  return combo;
}

/// A message wraps onto a second line rather than widen the plate.
Node& message(Node& plate, std::string name, std::string text) {
  return paragraph(plate, std::move(text), {.name = std::move(name), .at = {40, 0}, .size = {580, 110}},
                   {.size = 46, .color = palette::white})
      .node();
}

/// It stands in the gap between the wheel and the board, where the word preview is: the board may reach down
/// to that gap at any screen shape, and beside the preview stand only narrow badges, which the plate leaves
/// in sight. The gap is 165 units high: the plate and its slides keep a clear space above the wheel's rim and
/// below the lowest cell.
UITipsBanner& buildTipBanner(Node& layer, const LetterWheel& wheel) {
  constexpr float slide = 10;
  Node& node = group(layer, {.name = "tipBanner", .at = {0, puzzle::gapY}, .anchor = anchor::bottom});
  node.add<FadeWhileSwiping>(wheel);
  auto& tip = node.add<UITipsBanner>();
  tip.bkg = &hidden(shape(node, palette::violet, {.name = "plate", .size = {740, 120}}));
  tip.bkg->stroke = {5, palette::white};
  tip.bkg->shadow = {16, {0, -6}, palette::night.withAlpha(0.35f)};
  Node& plate = tip.bkg->node();
  glyph(plate, "info", palette::white, {.at = {60, 0}, .size = {64, 64}, .anchor = anchor::left});
  tip.iformationRepeat = &message(plate, "repeated", "You already found this extra word");
  tip.informationNo3Word = &message(plate, "tooShort", "No 3-letter words in this level");

  tip.animator = &node.add<Animator>();
  tip.animator->triggered(
      "Open", slideIn(plate, {0, slide}).show(0, plate).event(1.9f, [&tip] { tip.endTipBanner(); }));
  tip.animator->triggered(
      "Close", slideOut(plate, {0, slide}).hide(0.25f, plate).event(0.25f, [&tip] { tip.setEndState(); }));
  return tip;
}

}  // namespace

void buildBanners(const Stage& stage, UIControl& control) {
  Node& layer = stage.layer(Layer::Banners);
  control.uICombo = &buildCombo(layer, *control.uIGame->wheel);
  control.uITipsBanner = &buildTipBanner(layer, *control.uIGame->wheel);
}
