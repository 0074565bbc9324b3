/*
 * Adds the event's widgets to screens that already stand: the event button on the home screen and
 * on the classic game's victory, pupa views in the game, and a stock of hidden pupas for the
 * flight effect. It looks up placeholder nodes by name and takes sizes from them. Home, game and
 * coin effect must therefore be in `UIControl`, with those nodes in place, before
 * `buildEventWidgets` runs.
 */
#include "butterfly/Butterfly.h"
#include "butterfly/pupa.h"
#include "classic/game/UIGame.h"
#include "meta/home/UIHome.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

/// A level's five pupas may fly from the board while the five of its victory are about to.
constexpr int flyingPupas = 10;

Butterfly& eventButton(Node& place) {
  const Vec2 size = place.sizeDelta;
  auto& widget = place.add<Butterfly>();
  widget.btnButterfly = &pressable(place, {.name = "butterflyButton", .size = size});
  Node& face = *widget.btnButterfly->face;
  glass(face, {.name = "disc", .size = size}).stroke = {13, Color::white(0.35f)};
  // The progress ring is a disc with a clear inside, of which only the gold stroke is seen. It
  // lies exactly over the pale stroke of the glass, and a radial fill from 0 to 1 uncovers it.
  widget.fiilAmoutBkg = &shape(face, Color::white(0), {.name = "pupas", .size = size});
  widget.fiilAmoutBkg->stroke = {13, palette::gold};
  widget.fiilAmoutBkg->fill = Image::Fill::Radial;
  widget.fiilAmoutBkg->fillAmount = 0;
  flutterer(face, {.at = {0, 4}, .size = size * 0.72f}, 0, 1, -12);

  const Tag time = priceTag(face, "", "");
  time.node.sizeDelta.x = 196;
  time.text.node().sizeDelta.x = 170;
  widget.timeText = &time.text;
  const Tag waiting = badge(face, "");
  widget.Tips = &hidden(waiting.node);
  widget.TipText = &waiting.text;
  Particles& sparkle = twinkles(place, {.size = size});
  sparkle.options.rate = 2.5f;
  sparkle.options.size = {24, 46};
  widget.tipsParticale = &hidden(sparkle.node());
  return widget;
}

/// Makes `node` a pupa view, with its pictures at `place` in it.
pupa& pupaView(Node& node, const Place& place) {
  // Returned by value, but its parts refer to nodes in the tree, so the pointers taken from them
  // below outlive this local.
  const HangingPupa hanging = hangingPupa(node, place);
  Node& body = hanging.body.node();
  auto& view = node.add<pupa>();
  view.stalk = &hanging.stalk;
  view.pupaBkg = &hanging.body;
  view.stalks = stalkSprites();
  view.pupaBkgs = pupaSprites();
  view.pupuaAni = &node.add<Animator>();
  // Begins and ends at 0 degrees, so the loop has no jump: 5 one way at 0.7 seconds, 5 the other
  // way at 2.1, and back by 2.8.
  view.pupuaAni->triggered("Init", Clip{}.rotate(body, {{0, 0}, {0.7f, 5}, {2.1f, -5}, {2.8f, 0}}))
      .loop()
      .initial();
  // The wiggle turns the body while the pulse works on the whole hanging pupa, stalk included.
  // Going back to "Init" afterwards resumes the idle sway.
  view.pupuaAni->triggered("Shake", wiggle(body, 0.7f).add(pulse(hanging.node, 1.25f, 0.35f))).then("Init");
  return view;
}

void addToClassicGame(UIGame& game) {
  game.victoryButterfly = &eventButton(*game.node().find("eventButton"));

  Node& earned = *game.node().find("victoryPupa");
  glass(earned, {.size = earned.sizeDelta});
  game.victoryPupa = &pupaView(earned, {.at = {0, 4}, .size = earned.sizeDelta * 0.7f});
  game.victoryPupa->info = &priceTag(earned, "", "").text;

  Node& counter = *game.node().find("pupaCounter");
  game.activityPupa = &pupaView(counter, {.size = counter.sizeDelta});
}

}  // namespace

void buildEventWidgets(UIControl& control) {
  control.uIHome->butterflyIcon = &eventButton(*control.uIHome->node().find("eventButton"));
  addToClassicGame(*control.uIGame);
  // A fixed stock made in advance; each pupa stays hidden until the effect needs it.
  for (int i = 0; i < flyingPupas; ++i) {
    Node& flying = hidden(group(control.uICoinEff->node(), {.name = "flyingPupa"}));
    control.uICoinEff->pupas.push_back(&pupaView(flying, {.size = {72, 72}}));
  }
}
