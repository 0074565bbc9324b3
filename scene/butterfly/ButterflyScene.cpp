/*
 * Assembles the butterfly event and builds its main screen, with the banner and countdown at the
 * top and the pupa bar and buttons at the bottom. The helpers fill in the pointers of UIButterfly,
 * which buildEventScreen then enters in the control. buildButterflies fixes the order: the tree
 * scenes come before the event screen that fades with them, and the widgets for other screens come
 * last.
 */
#include "scene/butterfly/ButterflyScene.h"

#include "butterfly/UIButterfly.h"
#include "scene/butterfly/ButterflyArt.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

// The round buttons are 180 high, so their lower edge stays 145 - 90 = 55 units clear of the
// banner.
constexpr float buttonsY = bannerHeight + 145;

/// Darker than glass, which the flowers would show through.
constexpr Color smoke = palette::night.withAlpha(0.85f);

// clang-format off
constexpr std::array kindNames{
    "Monarch",    "Blue Morpho",   "Orange Tip",  "Tiger Tail",  "Peacock",     "Rose Petal", "Jade Ribbon", "Amethyst",    "Phoenix",
    "Fernwing",   "Buttercup",     "Bluebell",    "Owl Eye",     "Zebra",       "Red Admiral", "Luna",       "Kingfisher",  "Emperor",
    "Stardust",   "Moonbeam",      "Solar Flare", "Nebula",      "Aurora",      "Frostwing",  "Eclipse",     "Comet",       "Starlight"};
// clang-format on
static_assert(kindNames.size() == butterflies::scenes * butterflies::kinds);

void addTitle(UIButterfly& screen) {
  for (int scene = 0; Sprite & banner : screen.titleBkbList) banner = sceneSprite(scene++, "banner");
  screen.titleBkg = &picture(screen.node(), screen.titleBkbList[0],
                             {.name = "banner", .at = {0, -130}, .size = {820, 220}, .anchor = anchor::top});
  screen.titleText = &heading(screen.titleBkg->node(), "", {.name = "title", .size = {520, 110}},
                              {.size = 76, .color = palette::white, .spacing = 2});
  screen.titleText->outline.width = 6;
  screen.timeText = &countdown(screen.node(), {.at = {0, -272}, .anchor = anchor::top});
  // The whole pill, so that moving or hiding it takes the clock along.
  screen.timeTrans = screen.timeText->node().parent();
}

void addPupaBar(UIButterfly& screen) {
  constexpr Vec2 inside{UIButterfly::barSize, UIButterfly::barHeight};
  // Shifted left to make up for the goal's disc, which reaches 36 + 62 = 98 units past the right
  // end. The extra 22 in size leave a rim of 11 around the filled part.
  screen.pupaBar =
      &glass(
           screen.node(),
           {.name = "pupaBar", .at = {-44, buttonsY + 176}, .size = inside + 22.f, .anchor = anchor::bottom})
           .node();
  screen.pupaBar->get<Image>()->color = smoke;
  Image& filled = shape(*screen.pupaBar, palette::white,
                        {.name = "filled", .at = {11, 0}, .anchor = anchor::left, .pivot = anchor::left});
  filled.gradient = Image::Gradient{Color::hex(0xFFE066), Color::hex(0xF5A81C)};
  // The left end is pinned, so a change of width moves the right end alone. At barSize wide it
  // leaves the same 11 units there.
  screen.barRect = &filled.node();
  screen.barText = &label(*screen.pupaBar, "", {.name = "count"}, {.size = 46, .color = palette::white});
  screen.barText->outline = {4, palette::ink};
  screen.pupas = pupaSprites();
  Node& goal =
      shape(*screen.pupaBar, palette::cream, {.at = {36, 10}, .size = {124, 124}, .anchor = anchor::right})
          .node();
  screen.pupaBkg = &picture(goal, screen.pupas[0], {.name = "pupa", .at = {0, 9}, .size = {126, 126}});
}

void addButtons(UIButterfly& screen) {
  constexpr Vec2 round{180, 180};
  screen.btnBack = &backButton(screen.node());
  screen.btnStar =
      &button(screen.node(), "PLAY", {.at = {0, buttonsY}, .anchor = anchor::bottom}, {palette::orange});
  screen.btnButterflyMap =
      &iconButton(screen.node(), "book",
                  {.name = "openAlbum", .at = {-470, buttonsY}, .size = round, .anchor = anchor::bottom});
  // Relies on iconButton giving the face a child named "disc" that holds an Image.
  screen.btnButterflyMap->face->find("disc")->get<Image>()->color = smoke;
  priceTag(*screen.btnButterflyMap->face, "ALBUM", "");

  screen.btnTreeLevel =
      &pressable(screen.node(),
                 {.name = "openTreeInfo", .at = {470, buttonsY}, .size = round, .anchor = anchor::bottom});
  Node& face = *screen.btnTreeLevel->face;
  shape(face, smoke, {.size = round}).stroke = {16, Color::white(0.3f)};
  // Its inside is fully transparent, so just the gold stroke shows, over the faint ring. The
  // radial fill lets it cover part of the circle, as a gauge.
  screen.treeImg = &shape(face, Color::white(0), {.name = "growth", .size = round});
  screen.treeImg->stroke = {16, palette::gold};
  screen.treeImg->fill = Image::Fill::Radial;
  picture(face, Sprite{"art/butterfly/stage7"}, {.at = {0, 6}, .size = {132, 132}});
  priceTag(face, "TREE", "");
}

void buildEventScreen(Node& canvas, Node& scenes, UIControl& control) {
  auto& added = screen<UIButterfly>(canvas, "butterflies");
  Node& node = added.node();
  addTitle(added);
  addPupaBar(added);
  addButtons(added);
  // The scenes are not part of this screen's node, so both clips have to fade them as well.
  added.anim->state("Open", fadeIn(node, 0.35f).add(fadeIn(scenes, 0.35f)).add(allowInput(node, true)));
  added.anim->state("Close", fadeOut(node, 0.25f).add(fadeOut(scenes, 0.25f)).add(allowInput(node, false)));
  // Unseen until the first Open fades them in.
  scenes.alpha = 0;
  control.uIButterfly = &added;
}

}  // namespace

void buildButterflies(const Stage& stage, UIControl& control) {
  control.kindsOfName.assign(kindNames.begin(), kindNames.end());
  Node& canvas = stage.butterflyUi.node();
  Node& limelight = group(canvas, {.name = "limelight"});
  // Sizes in here stay in the units of the tree scenes: 2.5 units make 2.5 * 48 = 120 on the
  // canvas.
  limelight.setScale(limelightUnit);

  // The argument is evaluated first, so the scenes exist when the event screen takes them into its
  // fades. They in turn need the limelight, which is why that is made above.
  buildEventScreen(canvas, buildTreeScenes(stage, control, limelight), control);
  buildAlbum(canvas, control);
  buildTreeInfo(canvas, control);
  buildHatching(canvas, control);
  // The screens were added after the limelight and would otherwise cover it.
  limelight.bringToFront();

  buildEventPoster(stage, control);
  buildProfile(stage, control);
  buildEventWidgets(control);
}
