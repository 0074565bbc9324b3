/*
 * Builds the tutorial as an ordinary puzzle screen that is then rearranged: the board moves up to
 * make room for a speech bubble, the surroundings can be dimmed, and two hidden bubbles each bring
 * a hand that swipes a word on the wheel. `buildPuzzle` has to come first, because it sets the
 * board, wheel and preview that the later steps use. Each bubble's sheet holds both its text and
 * its hand, so switching the sheet shows or hides the whole lesson.
 */
#include "classic/board/Board.h"
#include "classic/tutorial/GuideHand.h"
#include "classic/tutorial/UIGameGuide.h"
#include "classic/wheel/FadeWhileSwiping.h"
#include "classic/wheel/WordPreview.h"
#include "scene/classic/ClassicScene.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

// The bubble covers 1130 to 1340 above the lower edge, just over the usual `puzzle::boardBottom`
// of 1105.
constexpr float bubbleY = 1235;
constexpr Vec2 bubbleSize{1090, 210};

/// The hand comes down, rests on each letter for a moment, lifts, and waits before it begins again.
Clip demonstration(GuideHand& guide, Node& marks) {
  constexpr float down = 0.55f;
  constexpr float stroke = 0.55f;
  constexpr float rest = 0.16f;
  // Progress is counted in letters: a whole number rests on that ring, a fraction lies between
  // two. The first letter is in these two keys, so the loop starts at 1. Three letters give the
  // times 0, 0.71, 1.26, 1.42, 1.97 and 2.13.
  engine::Keys<float> way{{0, 0}, {down + rest, 0}};
  for (float letter = 1; letter < static_cast<float>(guide.rings.size()); ++letter) {
    way.push_back({way.back().time + stroke, letter});
    way.push_back({way.back().time + rest, letter});
  }
  // For three letters the hand lifts at 2.33 and has faded by 2.68. The clip lasts until 3.03,
  // which leaves a pause before the repeat.
  const float up = way.back().time + 0.2f;
  return Clip{}
      .track([&guide](float progress) { guide.moveTo(progress); }, way)
      .alpha(*guide.hand, {{0, 0}, {0.25f, 1}, {up + 0.1f, 1}, {up + 0.35f, 0}})
      .scale(*guide.hand, {{0, 1.3f}, {0.25f, 1.3f}, {down, 1, Ease::InQuad}, {up, 1}, {up + 0.3f, 1.3f}})
      .alpha(marks, {{0, 0}, {down - 0.05f, 0}, {down, 1}, {up, 1}, {up + 0.35f, 0}})
      .lasting(up + 0.7f);
}

// Children are added from back to front: the trail, the rings over it, and the hand over both.
// Trail and rings share `marks`, so that one alpha fades them together.
void buildHand(Node& parent, const LetterWheel& wheel, std::string_view word) {
  Node& node = group(parent, {.name = "demonstration", .at = {0, puzzle::wheelY}, .anchor = anchor::bottom});
  node.add<FadeWhileSwiping>(wheel);
  auto& guide = node.add<GuideHand>(wheel, std::string{word});
  Node& marks = group(node, {.name = "marks"});
  guide.trail = &group(marks, {.name = "trail"}).add<engine::Line>();
  guide.trail->color = palette::gold;
  guide.trail->width = 30;
  // The marks cover the wheel's letters, so each bears its own.
  for (const char letter : word) {
    Image& ring = shape(marks, palette::gold, {.name = "ring", .size = {186, 186}});
    ring.shadow = {40, {0, 0}, palette::gold.withAlpha(0.6f)};
    wheelLetter(ring.node(), std::string(1, letter), {}, {.size = 150, .color = palette::brown});
    playOnShow(ring.node(), Clip{}.scale(ring.node(), {{0, 0.7f}, {0.25f, 1, Ease::OutBack}}));
    // One ring per letter, in the word's order, because `demonstration` uses the index as its
    // progress.
    guide.rings.push_back(&ring.node());
  }
  // Held a little off the fingertip, so that it leaves the letter readable.
  guide.hand = &group(node, {.name = "hand"});
  // The pivot lies near the picture's upper edge, so the tilt turns the hand about that point and
  // not about its middle. The outer node stays free for the moving and scaling.
  icon(*guide.hand, "hand", {.at = {22, -34}, .size = {250, 250}, .pivot = {0.375f, 0.92f}})
      .node()
      .rotation.z = 22;
  // Comes last, because the number of rings is read once, when the clip is made.
  repeat(node, demonstration(guide, marks));
}

UIGameGuide::Bubble buildBubble(Node& parent, const LetterWheel& wheel, std::string name,
                                std::string_view word) {
  Node& node = hidden(sheet(parent, std::move(name)));
  // `bubble` pops in, `floating` bobs and the owl wiggles. Each has its own node, so that no clip
  // overwrites another's movement.
  Node& bubble = group(node, {.name = "bubble", .at = {0, bubbleY}, .anchor = anchor::bottom});
  Node& floating = group(bubble, {.name = "floating"});
  Image& slab = shape(floating, palette::cream, {.name = "slab", .size = bubbleSize}, 70);
  slab.shadow = {40, {0, -14}, palette::night.withAlpha(0.45f)};
  // A square turned by 45 degrees, its middle 8 units above the slab's lower edge. The upper half
  // disappears in the slab and the lower corner points at the wheel.
  shape(floating, palette::cream, {.name = "tail", .at = {0, -bubbleSize.y / 2 + 8}, .size = {76, 76}}, 14)
      .node()
      .rotation.z = 45;
  Node& owl =
      picture(floating, Sprite{"art/classic/owl"}, {.name = "owl", .at = {-420, 42}, .size = {280, 280}})
          .node();
  repeat(owl, wiggle(owl, 3.4f));
  Text& text = paragraph(floating, "", {.name = "text", .at = {115, 0}, .size = {760, 180}}, {.size = 72});
  text.markup = true;
  playOnShow(bubble, popIn(bubble, 0.38f));
  repeat(floating, bob(floating, 10));
  buildHand(node, wheel, word);
  return {&node, &text};
}

/// The mask lies among the cells. What must stay bright is drawn after the board.
void buildMask(UIGameGuide& guide, const PuzzleNodes& nodes) {
  // Large enough to cover the screen wherever the cells' parent happens to lie.
  constexpr Vec2 beyondAnyScreen{8000, 8000};
  guide.guideMask =
      &hidden(shape(*guide.board->blockParent, palette::night, {.name = "dim", .size = beyondAnyScreen}, 0));
  guide.guideMask->hitTarget = true;
  // Each call moves its node behind its siblings in drawing order, so the last one named ends up
  // in front. The wheel's parent is moved, which takes along what stands around the wheel.
  for (Node* bright : {&nodes.header, guide.wheel->node().parent(), &guide.preview->node()})
    bright->bringToFront();
}

void darkenWheel(Image& disc) {
  disc.color = palette::night.withAlpha(0.72f);
  disc.stroke = {6, Color::white(0.75f)};
}

}  // namespace

void buildTutorial(const Stage& stage, UIControl& control) {
  auto& guide = screen<UIGameGuide>(stage.layer(Layer::Tutorial), "tutorial");
  const PuzzleNodes nodes = buildPuzzle(guide);
  Node& board = guide.board->node();
  // Only the lower edge changes. It goes to 1235 + 105 + 50 = 1390, which leaves 50 units above
  // the bubble.
  board.setOffsets({board.offsetMin().x, bubbleY + bubbleSize.y / 2 + 50}, board.offsetMax());
  guide.preview->TipWidth = 140;
  guide.preview->letterWidth = 85;
  darkenWheel(*guide.wheel->useCircle);
  buildMask(guide, nodes);
  // Both bubbles are built before the "takeOff" group, which therefore lies in front of them in
  // `overlay`. That group stands at the preview's height, so flights that keep their local
  // position start from the same place as before.
  guide.GameGuide = buildBubble(nodes.overlay, *guide.wheel, "firstGuide", UIGameGuide::firstWord);
  guide.GameGuide2 = buildBubble(nodes.overlay, *guide.wheel, "secondGuide", UIGameGuide::secondWord);
  // Letters on their way to the board pass in front of a bubble.
  guide.preview->flights->setParent(
      group(nodes.overlay, {.name = "takeOff", .at = {0, puzzle::previewY}, .anchor = anchor::bottom}),
      Keep::Local);

  // Belongs to `rewards`, not to the controls that leave at the win. Row 2 puts it at x -520 and y
  // 320.
  guide.btnExtra = &hidden(icon(nodes.rewards, "star", puzzle::beside(-1, 2, "extraWords"))).node();
  guide.extraText = &badge(*guide.btnExtra, "").text;
  control.uIGameGuide = &guide;
}
