/*
 * Assembles the classic game screen by hanging the parts of this mode on the nodes that
 * buildPuzzle returns. The helpers create nodes and store pointers to them in fields of UIGame,
 * through which the screen's code reaches them later. buildClassic fixes the order: the piece
 * factories, the screen with its own controls, and then the tutorial, banners and word panels,
 * which come after control.uIGame is set.
 */
#include "scene/classic/ClassicScene.h"

#include "classic/game/UIGame.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

void buildExtraWordsButton(UIGame& game, const PuzzleNodes& nodes) {
  // All three groups share this place. The one under controls slides out with them at a win, while
  // the two under kept stay until the leave clip fades that sheet.
  const Place corner = puzzle::beside(-1, 2);
  game.UIGameThesaurusContent = &group(nodes.controls, corner);
  game.UItempThesaurusContent = &group(nodes.kept, corner);
  game.UIVictoryThesaurusContent = &group(nodes.kept, corner);
  game.btnExtraWord =
      &iconButton(*game.UIGameThesaurusContent, "star", {.name = "extraWords", .size = corner.size});
  const Tag count = badge(*game.btnExtraWord->face, "");
  game.extraBadge = &count.node;
  game.btnExtraWordText = &count.text;

  Node& node = game.btnExtraWord->node();
  game.btnExtraAni = &node.add<Animator>();
  game.btnExtraAni->state("Rest", Clip{}.scale(node, {{0, 1}}).rotate(node, {{0, 0}})).initial();
  game.btnExtraAni->triggered("Repeat", wiggle(node, 0.7f).add(pulse(node, 1.2f, 0.5f)));
  // The rotation key at 0 levels the button, so a tilt left by an interrupted Repeat does not last
  // through the pulse.
  game.btnExtraAni->triggered("Collect", pulse(node, 1.3f, 0.26f).rotate(node, {{0, 0}}));
}

void buildThreeLetterNotice(UIGame& game, Node& controls) {
  game.ban3Obj = &shape(controls, palette::night.withAlpha(0.68f),
                        {.name = "noThreeLetters",
                         .at = {500, puzzle::previewY},
                         .size = {236, 104},
                         .anchor = anchor::bottom},
                        30)
                      .node();
  label(*game.ban3Obj, "No 3-letter\nwords", {.size = {206, 88}}, {.size = 35, .color = palette::white});
}

void buildPupaCounter(UIGame& game, const PuzzleNodes& nodes) {
  game.activityObj =
      &glass(nodes.header,
             {.name = "activity", .at = {0, puzzle::headerY}, .size = {310, 112}, .anchor = anchor::top})
           .node();
  // The counter runs along with the array: the first entry gets leaf_0, the second leaf_1, so
  // there must be a picture for each entry.
  for (int kind = 0; Sprite & leaf : game.butterfyBkgs)
    leaf = Sprite{fmt::format("art/classic/leaf_{}", kind++)};
  game.ButterflyBkg =
      &picture(*game.activityObj, game.butterfyBkgs[0], {.name = "leaf", .at = {-92, 0}, .size = {140, 140}});
  group(game.ButterflyBkg->node(), {.name = "pupaCounter", .size = {110, 110}});
  game.activityText = &label(*game.activityObj, "", {.name = "count", .at = {55, 0}, .size = {150, 80}},
                             {.size = 60, .color = palette::white});
}

/// The race's button stands above the shuffle, which has no badge, in play; and below the coins on the
/// victory panel.
void buildRacePlace(UIGame& game, const PuzzleNodes& nodes) {
  Node& inPlay = group(nodes.controls,
                       {.name = "raceInPlay", .at = {-520, puzzle::previewY + 5}, .anchor = anchor::bottom});
  Node& inVictory = group(nodes.rewards, {.name = "raceInVictory", .at = {515, 520}});
  game.pvpObj = &hidden(group(inPlay, {.name = "raceEntry", .size = {150, 150}}));
  // The returned callback outlives this function, so it refers to the two nodes and to no local
  // variable. Keep::Local keeps the entry's offset from its parent, which puts it on the new place
  // instead of leaving it where it was on screen.
  const auto moveTo = [&entry = *game.pvpObj](Node& place) {
    return [&entry, &place] { entry.setParent(place, Keep::Local); };
  };
  // The screen's entry clip hides aniObjState at 0 and shows it at 0.02 s, so each opening brings
  // the entry back from the victory panel.
  playOnShow(*game.aniObjState, Clip{}.event(0, moveTo(inPlay)));
  playOnShow(inVictory, Clip{}.event(0, moveTo(inVictory)));
}

void addWaysToQuoteMode(UIGame& game, const Clip& leave) {
  // Both triggers play a copy of the same exit, and the callback runs at its end, when the panel
  // has faded.
  for (const char* trigger : {"UIGame_To_Quote", "UIGame_To_Quote_Gift"})
    game.anim->triggered(trigger,
                         Clip{leave}.event(leave.length(), [&game] { game.victoryToQuoteAniEnd(); }));
}

}  // namespace

void buildClassic(const Stage& stage, UIControl& control) {
  buildPieces(control);
  auto& game = screen<UIGame>(stage.layer(Layer::Game), "game");
  const PuzzleNodes nodes = buildPuzzle(game);
  game.uigameAni = game.anim;
  game.levelInfoObj = &nodes.heading;
  game.btnDictionary = &hidden(iconButton(nodes.header, "book", puzzle::inHeader(1, "dictionary")));
  game.TimeGiftContent = &hidden(group(nodes.controls, puzzle::beside(1, 2, "timedGift")));

  buildRewards(game, nodes);
  buildExtraWordsButton(game, nodes);
  buildThreeLetterNotice(game, nodes.controls);
  buildPupaCounter(game, nodes);
  buildRacePlace(game, nodes);
  buildBoosters(game, nodes);  // Last, so that the hammer's shade covers the other controls.
  addWaysToQuoteMode(game, nodes.leave);
  // All four buttons are dereferenced here, so btnDictionary2 and btnGameRank, which this function
  // does not set itself, must be assigned by the builders called above. Each face needs a child
  // named "disc".
  for (const Button* button : {game.btnBack, game.btnDictionary, game.btnDictionary2, game.btnGameRank})
    game.changeColoeImage.push_back(button->face->find("disc")->get<Image>());
  // Must precede buildDeveloperTools, which dereferences this pointer while it builds its buttons.
  control.uIGame = &game;

  buildTutorial(stage, control);
  buildBanners(stage, control);
  buildWordPanels(stage, control);
  if (world().options.developer) buildDeveloperTools(stage, control);
}
