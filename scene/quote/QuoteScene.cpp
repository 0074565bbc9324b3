/*
 * Assembles quote mode on its canvas and adds its entry buttons to the home and game screens. The
 * game screen gets its common part from buildQuoteScreen and adds its own buttons and hint effect
 * to the groups that come back. Each screen is published through the UIControl. The home and game
 * screens must have been built before, since their nodes are used here.
 */
#include "scene/quote/QuoteScene.h"

#include "classic/game/UIGame.h"
#include "meta/home/UIHome.h"
#include "quote/UIGameQuoteBtn.h"
#include "quote/UIQuoteBg.h"
#include "quote/UIQuoteGame.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

void buildBackground(Node& canvas, UIControl& control) {
  auto& background = screen<UIQuoteBg>(canvas, "quoteBackground");
  Node& node = background.node();
  quoteBackdrop(node);
  // Transparent only until the first "Open".
  node.alpha = 0;
  // It is shown anew for every level, and must not blink then.
  background.anim->state("Open", Clip{}.event(0, [&node] { tween::fade(node, 1, 0.2f); }).lasting(0.2f));
  control.uIQuoteBg = &background;
}

// Needs GameFieldObj, so buildQuoteScreen must have run on this screen. Trail, glow and bulb share
// one hidden node, which can be moved and shown as a whole.
void buildHintEffect(UIQuoteGame& game) {
  Node& node = hidden(group(*game.GameFieldObj, {.name = "hintEffect"}));
  group(node, {.name = "trail"})
      .add<Particles>(Particles::Options{.sprite = Sprite{"art/fx/sparkle"},
                                         .colors = {palette::gold, palette::orange},
                                         .rate = 70,
                                         .life = {0.25f, 0.45f},
                                         .size = {40, 80},
                                         .speed = {20, 160},
                                         .trails = true});
  effect(node, "glow", palette::gold, {.size = {300, 300}});
  Node& bulb = icon(node, "hint", {.name = "bulb", .size = {130, 130}}).node();
  game.HintParticle = &node;
  game.HintParticleAnim = &node.add<Animator>();
  // The bulb swells from 0.8 to 1.2 in the first 0.3 seconds and shrinks to 0.4 by 0.6. Only the
  // bulb is scaled; the trail and the glow keep their size.
  game.HintParticleAnim->triggered("Idle", Clip{}.scale(bulb, {{0, 0.8f}, {0.3f, 1.2f}, {0.6f, 0.4f}}));
}

void buildGame(Node& canvas, UIControl& control) {
  auto& game = screen<UIQuoteGame>(canvas, "quote");
  // Comes first: it creates the header and controls that the buttons below are put into, and they
  // then come and go with those groups.
  const QuoteNodes nodes = buildQuoteScreen(game);
  game.exitBtn = &glyphButton(nodes.header, "back", puzzle::inHeader(0, "back"));
  game.levelBtn = &iconButton(nodes.header, "book", puzzle::inHeader(1, "chapters"));
  game.changeLetterBtn = &iconButton(nodes.controls, "shuffle", puzzle::beside(-1, 0));
  game.hintBtn = boosterButton(nodes.controls, "hint", puzzle::beside(1, 0));
  // An empty hidden place for the race's own button. It hangs on the screen and not on the
  // controls, so it does not slide or fade with them.
  game.pvpBtn = &hidden(group(game.node(), puzzle::beside(1, 1.9f, "raceEntry")));
  buildHintEffect(game);
  control.uiQuoteGame = &game;
}

// Turns an existing node into an entry to quote mode. The button takes the node's sizeDelta, so
// the place must have its final size by now.
UIGameQuoteBtn& buildEntry(Node& place) {
  auto& entry = place.add<UIGameQuoteBtn>();
  entry.quoteBtn =
      &button(place, "QUOTES", {.name = "quotes", .size = place.sizeDelta}, {palette::violet, "quote"});
  Node& face = *entry.quoteBtn->face;
  Image& tag = hidden(
      shape(face, palette::red, {.name = "new", .at = {34, 22}, .size = {150, 66}, .anchor = anchor::right}));
  tag.stroke = {4, palette::white};
  heading(tag.node(), "NEW", {.size = {120, 56}}, {.size = 44, .color = palette::white, .spacing = 2});
  entry.Tips = &tag.node();

  entry.btnAni = &place.add<Animator>();
  // Both motions act on the "NEW" tag alone, so the button itself stays still. The tag starts
  // hidden and is shown through Tips.
  entry.btnAni->triggered("ButtonQuote_loop", wiggle(tag.node(), 1.6f).add(pulse(tag.node(), 1.2f, 0.7f)))
      .loop();
  return entry;
}

}  // namespace

Image& quoteBackdrop(Node& parent) {
  // The negative offset lets the sheet reach quoteOverhang above its parent.
  auto& picture = sheet(parent, "picture", {0, -quoteOverhang}).add<Image>();
  picture.sprite = Sprite{"art/quote/night"};
  picture.fit = Image::Fit::Cover;
  twinkles(parent, {.at = {0, -650}, .size = {1280, 900}, .anchor = anchor::top}, Color::hex(0xFFF0C0));
  return picture;
}

void buildQuote(const Stage& stage, UIControl& control) {
  // All five builders add to the same canvas, so their order is the drawing order: the background
  // lies under the game, and the tutorial and the chapters lie over it.
  Node& canvas = stage.quote.node();
  buildQuotePieces(canvas, control);
  buildBackground(canvas, control);
  buildGame(canvas, control);
  buildQuoteTutorial(canvas, control);
  buildQuoteChapters(canvas, control);
  buildEntry(*control.uIHome->btnShowQuote);
  // The node "quoteEntry" must exist on the game screen, as the result of find is used unchecked.
  // Only this entry is stored, on UIGame; the one on the home screen is reached through its node.
  control.uIGame->uIGameQuoteBtn = &buildEntry(*control.uIGame->node().find("quoteEntry"));
}
