/*
 * Sets up the pool of small pieces that a quote is laid out from: words, blanks, underlines,
 * letter plates, hint letters and flying letters. Each kind has a recipe, a function that builds
 * one piece under a given parent. Texts are built empty, and the pool is published through the
 * UIControl.
 */
#include "quote/QuoteScreen.h"
#include "quote/pieces/CycleLayout.h"
#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/QuoteAnswer.h"
#include "quote/pieces/QuoteWordPool.h"
#include "quote/pieces/UnderLine.h"
#include "scene/kit/Kit.h"
#include "scene/quote/QuoteScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr float wordSize = 76;
constexpr Vec2 wordBox{100, 104};
/// A flying letter shrinks by this much on its way, and lands in the size of the words.
constexpr float landingScale = 0.6f;

// Shrinking to fit is off, so a long word keeps the same letter size as its neighbours and may run
// past its box instead.
Text& lettering(Node& parent, std::string name, Color color, float size = wordSize) {
  Text& text = label(parent, "", {.name = std::move(name), .size = wordBox}, {.size = size, .color = color});
  text.shrinks = false;
  return text;
}

QuoteAnswer& buildBlank(Node& parent) {
  Node& node = group(parent, {.name = "blank", .size = wordBox});
  auto& blank = node.add<QuoteAnswer>();
  // Widens the touch area beyond the box: 12 units at each side, and above and below half of what
  // the height of 104 lacks to reach smallestTapTarget.
  node.add<engine::HitArea>().hitMargin = {12, (smallestTapTarget - wordBox.y) / 2};
  blank.selfBtn = &node.add<Button>();
  blank.answerTxt = &lettering(node, "answer", palette::ink);
  return blank;
}

/// The current blank has a frame that breathes; the others have only their line.
UnderLine& buildUnderline(Node& parent) {
  constexpr Color blue = QuoteScreen::quoteColor;
  // The pivot is at the left end, so a change of width moves only the right end.
  Node& node = group(parent, {.name = "underline", .size = wordBox, .pivot = anchor::left});
  Image& field = shape(node, palette::lilac, {.name = "field"}, 18);
  field.node().stretch({-5, 1});
  Image& frame = shape(field.node(), blue.withAlpha(0.12f), {.name = "frame"}, 18);
  frame.node().stretch();
  frame.stroke = {5, blue};
  Image& line = shape(node, palette::slate, {.name = "line", .at = {0, 12}, .anchor = anchor::bottomLeft});
  // Anchored from the left to the right end of the node, the line is always 14 units shorter than
  // it: 86 for the initial width of 100. Its height stays 6.
  line.node().anchorMax.x = 1;
  line.node().sizeDelta = {-14, 6};

  auto& underline = node.add<UnderLine>();
  underline.animator = &node.add<Animator>();
  // This is the state a new underline starts in. It sets both the frame's alpha and the line's
  // colour, so it also undoes what "shake" has left.
  underline.animator
      ->triggered("quite", Clip{}.alpha(frame.node(), {{0, 0}}).color(line, {{0, palette::slate}}))
      .initial();
  // Every track ends on the value it starts with, so the 1.4 second loop has no visible jump.
  underline.animator
      ->triggered("shake", Clip{}
                               .color(line, {{0, blue}})
                               .alpha(frame.node(), {{0, 1}, {0.7f, 0.45f}, {1.4f, 1}})
                               .squash(line.node(), {{0, {1, 1}}, {0.7f, {0.85f, 1}}, {1.4f, {1, 1}}}))
      .loop();
  return underline;
}

LetterPlate& buildPlate(Node& parent) {
  Node& node = group(parent, {.name = "letters"});
  auto& plate = node.add<LetterPlate>();
  plate.cycle = &node.add<CycleLayout>();
  plate.cycle->Radius = 270;
  plate.cycle->IsAutoRotateSelfToCenter = false;
  return plate;
}

}  // namespace

void buildQuotePieces(Node& canvas, UIControl& control) {
  // The pool's node is hidden, so a piece that sits under it is not seen.
  auto& pool = hidden(group(canvas, {.name = "quotePieces"})).add<QuoteWordPool>();
  pool.quoteWords.recipe = [](Node& parent) -> Text& { return lettering(parent, "word", palette::ink); };
  pool.quoteAnswers.recipe = buildBlank;
  pool.underLines.recipe = buildUnderline;
  pool.letterPlates.recipe = buildPlate;
  pool.tipTexts.recipe = [](Node& parent) -> Text& {
    return lettering(parent, "hintLetter", QuoteScreen::quoteColor);
  };
  pool.flyTexts.recipe = [](Node& parent) -> Text& {
    // Built larger to allow for the shrinking: 76 / 0.6 is about 126.7, and 126.7 * 0.6 is 76
    // again on landing.
    Text& letter = lettering(parent, "flyingLetter", QuoteScreen::quoteColor, wordSize / landingScale);
    letter.outline = {7, palette::white};
    return letter;
  };
  control.QuotePool = &pool;
}
