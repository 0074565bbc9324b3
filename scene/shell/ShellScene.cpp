/*
 * Builds what the game's screens share and hands it to `UIControl`: canvases, landscape, pools,
 * loading screen and picture lists. `buildShell` runs the steps one after the other, and each
 * leaves pointers in `control` to the nodes it made. Later steps read these, so the order matters:
 * the flights follow the top bar because they dereference `uITop`.
 */
#include "scene/shell/ShellScene.h"

#include "scene/kit/Kit.h"
#include "scene/kit/Logo.h"
#include "shell/UIControl.h"
#include "shell/UIloading.h"
#include "shell/catalogue/GameMap.h"

using namespace kit;

namespace {

constexpr int avatarCount = 16;

void wireCanvases(const Stage& stage, UIControl& control) {
  control.uiCanvas = &stage.main;
  control.quoteCanvas = &stage.quote;
  control.activityCanvas = &stage.butterflyUi;
  control.bgCanvas = &stage.background;
  control.openUICanves();
}

void buildHomeBackground(const Stage& stage, UIControl& control) {
  auto& landscape = sheet(stage.background.node(), "homeBackground").add<Image>();
  landscape.sprite = Sprite{"bg_image/UI16"};
  landscape.fit = Image::Fit::Cover;
  // First among its siblings, so it is drawn behind whatever else the background canvas holds.
  landscape.node().setSiblingIndex(0);
  control.homeBgRect = &landscape.node();
}

// The pools' common parent is hidden, so an object parked in one disappears without being switched
// off itself.
void buildPools(const Stage& stage, UIControl& control) {
  // On the main canvas, so that an object keeps its scale when it moves between its pool and a screen.
  Node& pools = hidden(group(stage.layer(Layer::Flights), {.name = "pools"}));
  control.blockPool = &pools.addChild("cells");
  control.letterPool = &pools.addChild("wheelLetters");
  control.flyTextPool = &pools.addChild("flyingLetters");
  control.coinPool = &pools.addChild("coins");
  // A new coin comes back hidden, so whoever asks for it has to show it.
  control.coin = [](Node& parent) -> Node& {
    return hidden(icon(parent, "coin", {.size = {80, 80}}).node());
  };
}

void buildLoading(const Stage& stage, UIControl& control) {
  auto& loading = screen<UIloading>(stage.layer(Layer::Loading), "loading");
  Node& node = loading.node();
  backdrop(node, Color::black(0));
  logo(node);
  Node& motto = shape(node, palette::glass,
                      {.name = "motto", .at = {0, -660}, .size = {840, 96}, .anchor = anchor::top})
                    .node();
  label(motto, "SWIPE  \u00B7  SPELL  \u00B7  SOLVE", {},
        {.size = 48, .color = palette::white, .spacing = 6});

  loading.bar = &bar(node, {.at = {0, 430}, .size = {860, 64}, .anchor = anchor::bottom}, palette::gold,
                     palette::night.withAlpha(0.55f));
  // The outline goes on the parent's image, so it frames the whole bar and not just the part that
  // `loading.bar` stands for.
  loading.bar->node().parent()->get<Image>()->stroke = {3, Color::white(0.5f)};
  heading(node, "LOADING", {.at = {0, 530}, .anchor = anchor::bottom},
          {.size = 60, .color = palette::white, .spacing = 8});
  control.uIloading = &loading;
}

}  // namespace

void buildShell(const Stage& stage, UIControl& control) {
  control.gameMap = &control.node().add<GameMap>();
  control.btnOriColore = palette::glass;
  // The position in the list is the avatar's number, from "art/avatar/0" to "art/avatar/15".
  for (int i = 0; i < avatarCount; ++i) control.avatarIcons.emplace_back(fmt::format("art/avatar/{}", i));
  fillTitles(control);
  wireCanvases(stage, control);
  buildHomeBackground(stage, control);
  buildPools(stage, control);
  buildLoading(stage, control);
  buildTheme(stage, control);
  buildTopBar(stage, control);
  buildTips(stage, control);
  buildFlights(stage, control);
  buildSaveWarning(stage);
}
