/*
 * Builds the three kinds of piece that the classic screen uses in numbers: board cells, wheel
 * letters and flying letters. buildPieces stores the builders in the control as factories, and
 * each call makes a hidden node under the given parent, adds the component and fills its fields.
 * The clips call back into Block and GameLetter at set times, so trigger names and event times
 * must stay in step with those classes.
 */
#include "classic/board/Block.h"
#include "classic/board/FlyText.h"
#include "classic/wheel/GameLetter.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/classic/ClassicScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 tileSize{94, 94};
constexpr float tileRadius = 14;
constexpr float tileLip = 5;
constexpr float tileFontSize = 76;
/// A wheel letter at rest sits on a faint copy of its selection disc.
constexpr float seatAlpha = 0.14f;

Text& letterOn(Node& parent, float fontSize) {
  return heading(parent, "", {.name = "letter"}, {.size = fontSize});
}

// The image is 90 high and sits 2 above the centre, so its top edge is at 47, as on a full 94
// tile, and the 4 spare units lie at the bottom.
Image& tileOn(Node& parent) {
  Image& tile = shape(parent, palette::white, {.name = "tile", .at = {0, 2}, .size = tileSize - Vec2{0, 4}},
                      tileRadius);
  tile.lip = tileLip;
  return tile;
}

void addPupaBadge(Block& block, Node& face) {
  block.pupaRect = &sheet(face, "pupaBadge");
  // The badge drops in by growing downwards.
  block.pupaRect->clips = true;
  // Anchored to the top of the clipped sheet, the stalk hangs from the tile's upper edge. The pupa
  // is its child and so moves with it.
  block.stalk = &picture(*block.pupaRect, {},
                         {.name = "stalk", .at = {0, -50}, .size = {84, 84}, .anchor = anchor::top});
  block.pupaBody = &picture(block.stalk->node(), {}, {.name = "pupa", .size = {84, 84}});
  block.stalks = butterflyArt::stalkSprites();
  block.pupaBkgs = butterflyArt::pupaSprites();
}

/// Raised over the cell, swung down onto it, and gone.
Clip hammerBlow(Block& block, Node& face, Node& hammer) {
  // The moment of impact, on which the other times depend: the hammer reaches 130 degrees at 0.3
  // s, the tile is flattest at 0.35 and HummerClickCallback runs at 0.36.
  constexpr float hit = 0.3f;
  // The cell comes to the front first because the hammer is its child and stands 95 to the side,
  // where a neighbour drawn later could cover it.
  return Clip{}
      .event(0, [&block] { block.node().bringToFront(); })
      .show(0, hammer)
      .add(popIn(hammer, 0.12f))
      .rotate(hammer, {{0, 60}, {0.18f, 25, Ease::OutQuad}, {hit, 130, Ease::InCubic}})
      .squash(face, {{0, {1, 1}}, {hit, {1, 1}}, {hit + 0.05f, {1.15f, 0.8f}}})
      .event(hit + 0.06f, [&block] { block.HummerClickCallback(); });
}

Node& buildCellSparks(Node& cell) {
  Particles& sparks = hidden(sparkBurst(cell, {.size = {50, 50}}));
  sparks.options.burst = 8;
  sparks.options.life = {0.3f, 0.55f};
  sparks.options.size = {26, 48};
  sparks.options.speed = {380, 620};
  sparks.node().setSiblingIndex(0);  // From behind the tile, which keeps its letter readable.
  return sparks.node();
}

void addCellClips(Block& block, Node& face) {
  Node& hammer =
      hidden(icon(block.node(), "hammer", {.at = {95, 20}, .size = {130, 130}, .pivot = {0.2f, 0.15f}}))
          .node();
  Node& target = hidden(effect(face, "ring", palette::gold, {.name = "target", .size = {66, 66}})).node();
  Node& flash =
      shape(face, palette::gold.lighter(0.5f), {.name = "flash", .size = tileSize}, tileRadius).node();
  // Clears what an interrupted clip may have left on view. The clips built on it start from a
  // clean cell; hummer_in and hummer_out do without it, as the target has to stay visible from one
  // to the other.
  const Clip tidy = Clip{}.hide(0, hammer).hide(0, target).alpha(flash, {{0, 0}});
  // The flash keys start at 0.001 because tidy already sets its alpha at 0. The flash is full at
  // 0.06 s and gone at 0.28, just as the pulse ends.
  const Clip struck = Clip{tidy}
                          .alpha(flash, {{0.001f, 0}, {0.06f, 1}, {0.26f, 0.8f}, {0.28f, 0}})
                          .add(pulse(face, 1.22f, 0.28f));

  Node& sparks = buildCellSparks(block.node());
  // Hiding the sparks at 0 and showing them at 0.01 lets a cell that lands again start them
  // afresh. They stay until 0.6 s, which covers the longest particle life: 0.01 + 0.55 = 0.56.
  const Clip landing = Clip{tidy}
                           .scale(face, {{0, 1}, {0.07f, 1.16f, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}})
                           .hide(0, sparks)
                           .show(0.01f, sparks)
                           .hide(0.6f, sparks);
  const Clip cheer =
      Clip{tidy}.add(pulse(face, 1.18f, 0.28f)).alpha(flash, {{0.001f, 0}, {0.12f, 0.35f}, {0.28f, 0}});

  Animator& ani = *block.ani;
  ani.triggered("Idle", Clip{tidy}.hide(0, sparks).scale(face, {{0, 1}})).initial();
  ani.triggered("land", landing);
  ani.triggered("cheer", cheer);
  // Either trigger, hint or hint_thunder, plays this same clip.
  ani.triggered("hint", struck).on("hint_thunder");
  ani.triggered("hummer_in", Clip{}.show(0, target).add(pulse(target, 1.18f, 0.9f)).scale(face, {{0, 1}}))
      .loop();
  ani.triggered("hummer_out", hammerBlow(block, face, hammer));
  // The glow begins and ends at 0.25, so the 1.6 s loop has no visible jump.
  ani.triggered("lastBlock", Clip{tidy}
                                 .show(0, *block.lastBkg)
                                 .scale(face, {{0, 1}})
                                 .alpha(*block.lastBkg, {{0, 0.25f}, {0.8f, 1}, {1.6f, 0.25f}}))
      .loop();
}

Block& buildCell(Node& parent) {
  Node& node = hidden(group(parent, {.name = "cell", .size = Vec2{Block::side}}));
  auto& block = node.add<Block>();
  block.ani = &node.add<Animator>();
  node.add<engine::HitArea>();
  node.add<Button>().onClick.add([&block] { block.btnClickShow(); });

  Node& face = sheet(node, "face");
  block.Bg = &tileOn(face);
  block.Bg->shadow = {9, {0, -3}, palette::night.withAlpha(0.4f)};
  Node& tile = block.Bg->node();
  block.kuangBg = &shape(tile, Color::white(0), {.name = "frame", .size = tile.sizeDelta}, tileRadius);
  Image& gloss =
      shape(tile, palette::white, {.name = "gloss", .at = {0, 19}, .size = {84, 42}}, tileRadius - 4);
  gloss.gradient = Image::Gradient{Color::white(0.24f), Color::white(0)};
  block.completeMateria = &gloss.node();
  Image& glow =
      shape(tile, palette::gold.withAlpha(0.35f), {.name = "last", .size = tile.sizeDelta}, tileRadius);
  glow.stroke = {5, palette::gold};
  block.lastBkg = &glow.node();

  // The flying letter uses tileFontSize as it is. Here it is divided by Block::testScale, so
  // changing that constant changes this font size too.
  block.Answer = &letterOn(tile, tileFontSize / Block::testScale);
  block.sepcialBg = &icon(tile, "coin", {.size = {58, 58}}).node();
  // The coin pops in whenever its node is shown, without a trigger on the cell's animator.
  playOnShow(*block.sepcialBg, popIn(*block.sepcialBg));
  block.coinStarPos = &tile;
  addPupaBadge(block, face);
  // Stays at the end, because the clips dereference block.ani and block.lastBkg, which are set
  // above.
  addCellClips(block, face);
  return block;
}

GameLetter& buildWheelLetter(Node& parent) {
  Node& node = hidden(group(parent, {.name = "wheelLetter"}));
  auto& letter = node.add<GameLetter>();
  // With the pivot at its left end, the line can be turned and lengthened without moving its
  // start.
  letter.barBG = &shape(node, palette::orange, {.name = "line", .pivot = anchor::left});
  letter.Line = &letter.barBG->node();
  letter.Bg = &shape(node, palette::orange, {.name = "disc"});
  Node& disc = letter.Bg->node();
  // The group is made without a size, and the stretched disc follows whatever size it is given.
  disc.stretch(Vec2{4});
  disc.alpha = seatAlpha;
  Node& face = group(node, {.name = "face"});
  letter.TipLetter = &wheelLetter(face, "", {}, {.size = 550});
  playOnShow(face, popIn(face, 0.35f));

  letter.animator = &node.add<Animator>();
  // Uses the same seatAlpha as the freshly built disc and the end of close, so passing between
  // these states causes no jump in brightness.
  const Clip idle = Clip{}.alpha(disc, {{0, seatAlpha}}).scale(disc, {{0, 1}});
  letter.animator->state("rest", idle).initial();
  // Looks the same as rest but also calls restoreColor, which the initial state does not.
  letter.animator->triggered("idle", Clip{idle}.event(0, [&letter] { letter.restoreColor(); }));
  letter.animator->triggered("open", Clip{}
                                         .alpha(disc, {{0, 1}})
                                         .scale(disc, {{0, 0.8f}, {0.07f, 1.1f, Ease::OutQuad}, {0.2f, 1}})
                                         .event(0, [&letter] { letter.animationEventOpen(); }));
  // The callback comes at 0.04 s, while the disc is still fading towards its seat alpha at 0.14.
  letter.animator->triggered("close", Clip{}
                                          .alpha(disc, {{0, 1}, {0.14f, seatAlpha, Ease::OutQuad}})
                                          .scale(disc, {{0, 1}})
                                          .event(0.04f, [&letter] { letter.animationEventClose(); }));
  return letter;
}

FlyText& buildFlyingLetter(Node& parent) {
  Node& node = hidden(group(parent, {.name = "flyingLetter"}));
  auto& flier = node.add<FlyText>();
  // Shares tileOn and letterOn with the board cell, so a change to the look of a tile reaches
  // both.
  flier.tile = &tileOn(node);
  flier.showText = &letterOn(flier.tile->node(), tileFontSize);
  return flier;
}

}  // namespace

// Only hands over the functions. No piece exists until one of these factories is called.
void buildPieces(UIControl& control) {
  control.block = buildCell;
  control.gameLetter = buildWheelLetter;
  control.flyText = buildFlyingLetter;
}
