/*
 * Builds what the game and the tutorial have in common: a play field with page, wheel and
 * controls, and a victory sheet with the finished quote and the score. Builders fill the pointers
 * of QuoteScreen and return the nodes that move. From these the clips are made, which carry the
 * screen from "Open" through "CloseBeforeVictory" and "Victory_In" to "Victory_Out". Events inside
 * the clips call back into the QuoteScreen, so the clip times also set the pace of the game's
 * steps.
 */
#include "classic/wheel/WordPreview.h"
#include "quote/QuoteScreen.h"
#include "quote/pieces/IrregularGridLayout.h"
#include "quote/pieces/VictoryQuoteContainer.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "scene/quote/QuoteScene.h"

using namespace kit;

namespace {

/// What the clips move.
struct PlayParts {
  QuoteNodes nodes;
  Node& page;
  Node& wheel;
};
// Here `page` is the holder around the finished quote, so scaling it takes the halo along.
struct VictoryParts {
  Node& headline;
  Node& page;
  Node& score;
  Node& next;
  Node& cheer;
};

/// A sheet of paper behind a block of text, growing with it, with a quotation mark on its upper edge.
void addPaper(Node& block, Vec2 margin) {
  // Must be added before the block's texts, or it would cover them. The negated margin makes the
  // paper larger than the block: with {40, 48} it reaches 40 units past each side and 48 past top
  // and bottom.
  Node& paper = panel(block, {.name = "paper"}).node();
  paper.stretch(-margin);
  icon(paper, "quote", {.name = "seal", .at = {70, -2}, .size = {104, 104}, .anchor = anchor::topLeft})
      .node()
      .rotation.z = 8;
}

// Returns the area and not the page inside it, so that a fade also takes in the hint letters,
// which are the page's siblings. The underlines are inside the page and move with it.
Node& buildPage(QuoteScreen& screen, Node& field) {
  Node& area = sheet(field, "pageArea");
  area.setOffsets({0, puzzle::boardBottom}, {0, -225});
  Node& page = group(area, {.name = "page"});
  auto& flow = page.add<IrregularGridLayout>();
  flow.selfWidth = 1090;
  flow.selfHeight = 12;
  flow.SpaceX = 21;
  flow.SpaceY = 10;
  addPaper(page, {40, 48});
  screen.quoteWordContainer = &flow;
  screen.underLineFather = &group(page, {.name = "underlines"});
  screen.tipTextFather = &group(area, {.name = "hintLetters"});
  return area;
}

// The field starts hidden, and the "Open" clip shows it.
PlayParts buildPlay(QuoteScreen& screen) {
  Node& field = hidden(sheet(screen.node(), "play"));
  screen.GameFieldObj = &field;
  Node& header = sheet(field, "header");
  screen.levelText = &heading(header, "", {"level", {0, puzzle::headerY}, {440, 90}, anchor::top},
                              {.size = 76, .color = palette::white, .spacing = 1});
  Node& page = buildPage(screen, field);

  // The order of the children is the drawing order: the disc, what goes under the letters, the
  // finger, the plates with the letters, and last what goes over them. All share the wheel's
  // origin, so one position means the same spot in each group.
  Node& wheel = group(field, {.name = "wheel", .at = {0, puzzle::wheelY}, .anchor = anchor::bottom});
  const Place disc{.name = "disc", .size = Vec2{puzzle::wheelDiameter}};
  // The disc is see-through, and black letters need more light behind them than the night gives.
  shape(wheel, Color::hex(0xDCE6FF, 0.7f), disc).shadow = {36, {0, -12}, palette::night.withAlpha(0.3f)};
  screen.plateCircle = &hidden(shape(wheel, palette::white, disc));
  Node& underLetters = group(wheel, {.name = "underLetters"});
  screen.touchPoint = &hidden(shape(wheel, palette::white, {.name = "finger"}));
  screen.letterPlateFather = &group(wheel, {.name = "plates"});
  Node& overLetters = group(wheel, {.name = "overLetters"});
  Node& controls = sheet(field, "controls");

  // The same callback goes to the word preview and to the "Fade" clip below, so the hint letters
  // are updated at the end of either way out.
  const Callback onFaded = [&screen] { screen.UpdateTipLetter(); };
  screen.preview = &buildWordPreview(field, puzzle::previewY, onFaded);
  // The event is at 0.15, exactly the length of the fade, so the update comes when the preview's
  // face is gone.
  screen.preview->TipAni->triggered(
      "Fade", fadeOut(*screen.preview->node().find("face"), 0.15f).event(0.15f, onFaded));
  screen.flyTextFather = screen.preview->flights;
  return {{header, controls, underLetters, overLetters}, page, wheel};
}

Node& buildFinishedPage(QuoteScreen& screen, Node& victory) {
  constexpr float width = 980;
  Node& holder = group(victory, {.name = "finished", .at = {0, 200}});
  halo(holder, {.size = {1700, 1700}});
  // Only the width is fixed. The height starts at 0 and is left to the container, since the text's
  // length is not known yet.
  auto& page = group(holder, {.name = "page", .size = {width, 0}}).add<VictoryQuoteContainer>();
  addPaper(page.node(), {80, 80});
  page.quote = &paragraph(page.node(), "", {.name = "text", .size = {width, 100}}, {.align = Align::Left});
  // The quote keeps its letter size however long it is; the page grows instead.
  page.quote->shrinks = false;
  page.author = &heading(page.node(), "", {.name = "author", .size = {width, 90}},
                         {.color = palette::violet, .align = Align::Right});
  page.spaceY = 44;
  screen.victoryQuoteContainer = &page;
  return holder;
}

Node& buildScore(QuoteScreen& screen, Node& victory) {
  Image& pill = glass(victory, {.name = "score", .at = {0, -440}, .size = {560, 190}});
  pill.color = palette::night.withAlpha(0.78f);
  pill.stroke = {7, palette::gold};
  Node& score = pill.node();
  icon(score, "brilliance", {.name = "emblem", .at = {-165, 0}, .size = {130, 130}});
  screen.brillianceText = &label(score, "", {.name = "brilliance", .at = {70, 24}, .size = {320, 100}},
                                 {.size = 92, .color = palette::white});
  label(score, "BRILLIANCE", {.at = {70, -48}, .size = {320, 44}},
        {.size = 34, .color = palette::gold, .spacing = 6});
  return score;
}

VictoryParts buildVictory(QuoteScreen& screen) {
  Node& victory = hidden(sheet(screen.node(), "victory"));
  screen.VictoryObj = &victory;
  Node& page = buildFinishedPage(screen, victory);
  screen.victoryLevelText = &ribbon(victory, "", {.name = "headline", .at = {0, 800}, .size = {1100, 170}});
  Node& score = buildScore(screen, victory);
  // The endless pulse runs on this outer group, while the clips hide, show and scale the button
  // inside it. On one node the two would fight over the scale.
  Node& next = group(victory, {.name = "breathing", .at = {0, -715}});
  screen.nextBtn = &button(next, "", {.name = "next", .size = {660, 180}});
  screen.nextLevelText = &captionOf(*screen.nextBtn);
  repeat(next, pulse(next, 1.035f, 1.6f));
  Node& cheer = hidden(confetti(victory, {.at = {0, 200}, .size = {700, 0}})).node();
  // ribbon returns the text, so its parent is taken to move the whole ribbon and not just the
  // words.
  return {*screen.victoryLevelText->node().parent(), page, score, screen.nextBtn->node(), cheer};
}

/// The page and the plate only fade: their pieces are placed in the world while this plays.
Clip opening(QuoteScreen& screen, const PlayParts& play) {
  constexpr float built = 0.08f;
  // Resets what the last round left behind. The victory sheet is hidden, and the screen and field
  // go back to full alpha, as "CloseBeforeVictory" faded the field to nothing. The parts come in
  // only from 0.08 on, after the field is shown at 0.02.
  return Clip{}
      .hide(0, *screen.VictoryObj)
      .hide(0, *screen.GameFieldObj)
      .show(0.02f, *screen.GameFieldObj)
      .alpha(screen.node(), {{0, 1}})
      .alpha(*screen.GameFieldObj, {{0, 1}})
      .add(slideIn(play.nodes.header, {0, 160}), built)
      .add(fadeIn(play.page, 0.3f), built)
      .add(fadeIn(play.wheel, 0.25f), built)
      .add(slideIn(play.nodes.controls, {0, -120}), built);
}

Clip panelEntry(QuoteScreen& screen, const VictoryParts& victory) {
  constexpr float nextAt = 1.25f;
  // The button and the confetti are hidden first, because an earlier victory leaves them visible.
  // The alpha track undoes the fade of "Victory_Out". Then the steps follow in time: headline at
  // 0, page at 0.1, score at 0.45, the count at 0.7, a pulse of the number at 1.1 and the button
  // at 1.25, so a player cannot press on before the score has appeared.
  return Clip{}
      .show(0, *screen.VictoryObj)
      .hide(0, victory.next)
      .hide(0, victory.cheer)
      .alpha(*screen.VictoryObj, {{0, 1}})
      .event(0, QuoteScreen::MusicVictoryIn)
      .add(popIn(victory.headline, 0.4f))
      .add(fadeIn(victory.page, 0.2f), 0.1f)
      .scale(victory.page, {{0.1f, 0.8f}, {0.5f, 1, Ease::OutBack}})
      .show(0.15f, victory.cheer)
      .event(0.45f, QuoteScreen::MusicBrillianceIn)
      .add(popIn(victory.score), 0.45f)
      .event(0.7f, [&screen] { screen.BrillianceJump(); })
      .add(pulse(screen.brillianceText->node(), 1.2f, 0.24f), 1.1f)
      .event(nextAt, QuoteScreen::MusicNextBtnIn)
      .show(nextAt, victory.next)
      .add(popIn(victory.next, 0.25f), nextAt);
}

}  // namespace

QuoteNodes buildQuoteScreen(QuoteScreen& screen) {
  screen.touchBase = &screen.node().add<TouchBase>();
  // Both halves must be built before the clips, which take GameFieldObj and VictoryObj by
  // reference.
  const PlayParts play = buildPlay(screen);
  const VictoryParts victory = buildVictory(screen);

  constexpr float gone = 0.25f;
  Node& field = *screen.GameFieldObj;
  Animator& animator = *screen.anim;
  animator.state("Open", opening(screen, play));
  // The game goes on to victory only after 0.25 seconds, when the field is both faded and hidden.
  animator.triggered("CloseBeforeVictory", fadeOut(field, gone).hide(gone, field).event(gone, [&screen] {
    screen.GametoVictoryEvent();
  }));
  animator.triggered("Victory_In", panelEntry(screen, victory));
  // The sheet is faded but not hidden here; the "Open" clip hides it.
  animator.triggered("Victory_Out",
                     fadeOut(*screen.VictoryObj, gone).event(gone, [&screen] { screen.InitNextGame(); }));
  return play.nodes;
}
