/*
 * Builds the dialog that asks for a rating, with a row of stars that light up to the one tapped.
 * Each star is a toggle with a separate "lit" picture, and any change recomputes all the pictures
 * from the toggles. UIRate holds toggles and pictures in two lists that must keep the same order.
 */
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/sdk/SdkScene.h"
#include "sdk/rating/UIRate.h"
#include "shell/UIControl.h"

using namespace kit;
using VelmoraSDK::UIRate;

namespace {

constexpr Vec2 starSize{170, 170};

/// A star lights up with all those before it.
void lightStars(const UIRate& rate) {
  // Goes from the last star to the first, and once a star is on, `lit` stays true for the rest.
  // With five stars and only the third on, the last two stay dark and the first three light up.
  bool lit = false;
  for (int i = UIRate::starCount - 1; i >= 0; --i) {
    lit = lit || rate.mStars[i]->isOn();
    rate.gameObjects[i]->setActive(lit);
  }
}

void addStars(UIRate& rate, Node& tray) {
  Clip wave;
  for (int i = 0; i < UIRate::starCount; ++i) {
    // Counted from the star at index 2, which sits in the middle: -364, -182, 0, 182, 364 for five
    // stars.
    const auto place = static_cast<float>(i);
    Node& node = group(tray, {fmt::format("star{}", i + 1), {(place - 2) * 182, 0}, starSize});
    node.add<engine::HitArea>();
    auto& star = node.add<Toggle>();
    star.face = &sheet(node, "face");
    picture(*star.face, Sprite{"art/ads/star_empty"}, {.size = starSize});
    // Reads every star, so no toggle may change before this loop has filled both lists.
    star.onValueChanged.add([&rate](bool) { lightStars(rate); });
    rate.mStars[i] = &star;
    rate.gameObjects.push_back(&hidden(icon(*star.face, "star", {.name = "lit", .size = starSize})).node());
    // Each star starts 0.12 after the one before. The fifth starts at 0.98 and ends at 1.48, and
    // the rest of the 2.6 is a pause before the next wave.
    wave.add(pulse(node, 1.16f, 0.5f), 0.5f + 0.12f * place);
  }
  repeat(tray, wave.lasting(2.6f));
}

}  // namespace

void buildRating(const Stage& stage, UIControl& control) {
  auto [rate, panel, title] =
      dialog<UIRate>(stage.layer(Layer::Prompts), {.name = "rate", .title = "RATE US", .size = {1100, 1120}});
  halo(panel, {.at = {0, 280}, .size = {500, 500}});
  Node& badge = picture(panel, Sprite{"art/app_icon"}, {.at = {0, 280}, .size = {270, 270}}).node();
  repeat(badge, bob(badge));
  twinkles(panel, {.at = {0, 280}, .size = {620, 300}});
  heading(panel, "Enjoying Lexmarrow?", {.at = {0, 30}, .size = {940, 110}}, {.size = 84});
  label(panel, "Tap a star to tell us what you think.", {.at = {0, -80}, .size = {940, 70}},
        {.size = 48, .color = palette::muted});
  addStars(rate, card(panel, {.name = "stars", .at = {0, -330}, .size = {980, 270}}, palette::sand).node());
  rate.btnclose = &closeButton(panel);
  control.uIRate = &rate;
}
