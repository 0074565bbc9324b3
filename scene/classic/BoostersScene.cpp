/*
 * Builds the classic game's boosters: their buttons around the letter wheel, the hint's falling
 * bulb, the rocket with its shots, and the hammer's prompt and shade. Everything is built once,
 * and the effects start out hidden or transparent; the game later shows nodes or fires animator
 * triggers. Buttons and shade go among the controls, effects and prompt on the overlay. `UIGame`
 * receives the pointers through which it runs them.
 */
#include "classic/game/UIGame.h"
#include "scene/classic/ClassicScene.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"

using namespace kit;

// Count and price are both built on the button's face, so they move with it when pressed. Each is
// returned as node and text, the node to be shown or hidden and the text to be written.
BoosterButton boosterButton(Node& parent, std::string_view iconName, const Place& place) {
  Button& button = iconButton(parent, iconName, place);
  const Tag count = badge(*button.face, "");
  const Tag price = priceTag(*button.face, "");
  return {&button, &count.node, &count.text, &price.node, &price.text};
}

namespace {

void buildButtons(UIGame& game, Node& controls) {
  game.btnChange = &iconButton(controls, "shuffle", puzzle::beside(-1, 0));
  game.btnTip = boosterButton(controls, "hint", puzzle::beside(1, 0));
  game.btnHummer = boosterButton(controls, "hammer", puzzle::beside(-1, 1));
  game.btnRock = boosterButton(controls, "rocket", puzzle::beside(1, 1));

  // Taken from the button made above, so `btnTip` has to be set first.
  Node& hint = game.btnTip.button->node();
  game.hintAni = &hint.add<Animator>();
  game.hintAni->triggered("Pressed", wiggle(hint, 0.7f).add(pulse(hint, 1.25f, 0.7f)));
}

/// Sparks that die down within `duration`, after which their effect is switched off.
Particles& briefSparks(Node& parent, float duration, Color color) {
  // Each spark lives between 70 and 100 percent of the duration: for 0.4 seconds, from 0.28 to
  // 0.4.
  Particles& sparks = sparkBurst(parent, {}, color);
  sparks.options.life = {0.7f * duration, duration};
  return sparks;
}

/// A bulb descends over the cell while a ring closes in on it, and bursts into sparks.
void buildHintEffect(UIGame& game, Node& overlay) {
  // The moment the bulb hits the cell, in seconds. The keys around it are written relative to it,
  // but those at 0.25, 0.3 and 0.55 are fixed: a strike earlier than these would put the keys out
  // of order.
  constexpr float strike = 0.8f;
  Node& node = hidden(group(overlay, {.name = "hintEffect"}));
  Node& glow = effect(node, "glow", palette::gold, {.size = {380, 380}}).node();
  Node& ring = effect(node, "ring", palette::gold, {.size = {170, 170}}).node();
  Node& bulb = icon(node, "hint", {.name = "bulb", .size = {170, 170}}).node();
  // Hidden until the strike, and hidden again at the start of every run, so that the burst starts
  // anew each time. The last spark dies at 0.8 + 0.28 = 1.08 seconds, just after the glow is gone
  // at 1.05.
  Node& sparks = hidden(briefSparks(node, 0.28f, palette::gold)).node();
  game.TipParticaleAni = &node.add<Animator>();
  game.TipParticaleAni->triggered(
      "Magic_IN", Clip{}
                      .hide(0, sparks)
                      .alpha(glow, {{0, 0}, {strike, 0.9f}, {strike + 0.25f, 0}})
                      .alpha(ring, {{0, 0}, {0.3f, 1}, {strike, 1}, {strike + 0.2f, 0}})
                      .scale(ring, {{0, 3}, {strike, 0.7f, Ease::InQuad}, {strike + 0.2f, 2, Ease::OutQuad}})
                      .scale(bulb, {{0, 0}, {0.25f, 1, Ease::OutBack}, {strike - 0.12f, 1.1f}, {strike, 0}})
                      .slide(bulb, {{0, {0, 130}}, {0.55f, {0, 170}}, {strike, {0, 0}, Ease::InCubic}})
                      .show(strike, sparks));
}

void buildHammerMask(UIGame& game, Node& overlay) {
  game.HummerMask = &hidden(sheet(overlay, "hammerMask"));
  Node& dim = backdrop(*game.HummerMask).node();
  Node& prompt =
      panel(*game.HummerMask,
            {.name = "prompt", .at = {0, puzzle::wheelY}, .size = {900, 720}, .anchor = anchor::bottom})
          .node();
  Node& hammer = icon(prompt, "hammer", {.name = "picture", .at = {0, 180}, .size = {250, 250}}).node();
  repeat(hammer, wiggle(hammer, 1.6f));
  label(prompt, "Tap a tile to reveal its letter", {.at = {0, -20}, .size = {800, 80}}, {.size = 54});
  game.btnHummerCancle =
      &button(prompt, "CANCEL", {.at = {0, -200}, .size = {440, 140}}, {.color = palette::red});
  // Tied to the node being shown, so the game only has to switch the mask on for the dimming and
  // the prompt's slide to play.
  playOnShow(*game.HummerMask, Clip{}.alpha(dim, {{0, 0.01f}, {0.2f, 1}}).add(slideIn(prompt, {0, -140})));
}

void buildHammerShade(UIGame& game, Node& controls) {
  Image& shade = backdrop(controls);
  // The shade must not catch touches: it stays in place even at alpha 0, and would otherwise block
  // the controls it covers.
  shade.hitTarget = false;
  game.hummerShade = &shade.node();
  game.hummerShade->alpha = 0;
}

// Makes the parts for one target: a beam, a ring that pulses on the target, and a blast. Each is
// hidden separately, because the game shows them at different moments.
UIGame::RocketShot buildShot(Node& layer) {
  auto& beam = hidden(group(layer, {.name = "beam"}).add<engine::Line>());
  beam.width = 12;
  beam.color = palette::gold.lighter(0.35f).withAlpha(0.9f);
  Node& ring = hidden(group(layer, {.name = "ring"}));
  effect(ring, "glow", palette::gold, {.size = {200, 200}});
  Node& circle = effect(ring, "ring", palette::orange, {.size = {120, 120}}).node();
  repeat(circle, pulse(circle, 1.25f, 0.25f));

  Node& blowUp = hidden(group(layer, {.name = "blowUp"}));
  Node& puff = effect(blowUp, "puff", palette::gold.lighter(0.4f), {.size = {210, 210}}).node();
  briefSparks(blowUp, 0.4f, palette::orange);
  // Showing the node is enough to set off the blast. The puff has faded by 0.36 seconds and the
  // sparks by 0.4, so the node shouldn't be hidden sooner.
  playOnShow(blowUp, popIn(puff, 0.2f).alpha(puff, {{0, 1}, {0.2f, 1}, {0.36f, 0}}));
  return {&ring, &beam, &blowUp};
}

void buildRocket(UIGame& game, Node& overlay) {
  game.RocketTrans = &hidden(sheet(overlay, "rocketLayer"));
  // Every shot has nodes of its own, so several targets can be under fire at the same time.
  for (UIGame::RocketShot& shot : game.rocketShots) shot = buildShot(*game.RocketTrans);
  game.Rocket =
      &group(*game.RocketTrans, {.name = "launcher", .at = {0, puzzle::previewY}, .anchor = anchor::bottom});
  // The clips move and fade this body, not the launcher around it, whose place above the wheel
  // stays fixed. The exhaust is a child and so flies along.
  Node& body = group(*game.Rocket, {.name = "body", .at = {0, -130}});
  group(body, {.name = "exhaust", .at = {0, -130}})
      .add<Particles>(Particles::Options{.sprite = Sprite{"art/fx/puff"},
                                         .colors = {palette::gold, palette::orange, palette::white},
                                         .rate = 50,
                                         .life = {0.25f, 0.45f},
                                         .size = {50, 90},
                                         .speed = {300, 600},
                                         .direction = {255, 285},
                                         .trails = true});
  // Only the picture is turned; turning the body would swing the exhaust and its downward spray,
  // 255 to 285 degrees, round with it.
  icon(body, "rocket", {.name = "picture", .size = {240, 240}}).node().rotation.z = 45;

  game.RocketAni = &game.Rocket->add<Animator>();
  // "Firework" ends with the body faded out, so this puts its alpha back to 1 for the next launch.
  game.RocketAni->triggered("Idle", Clip{}.alpha(body, {{0, 1}}));
  // The rocket rises into place by 0.2 seconds, sinks back 20 units until 0.7, and shoots up 1500
  // by 1.08. The fade of 0.1 seconds begins at 0.98 and so ends together with the flight.
  game.RocketAni->triggered("Firework", popIn(body, 0.2f)
                                            .slide(body, {{0, {0, -260}},
                                                          {0.2f, {0, 0}, Ease::OutCubic},
                                                          {0.7f, {0, -20}},
                                                          {1.08f, {0, 1500}, Ease::InCubic}})
                                            .add(fadeOut(body, 0.1f), 0.98f));
}

}  // namespace

void buildBoosters(UIGame& game, const PuzzleNodes& nodes) {
  // Buttons come first and the shade last, as both go into the same controls node and the shade is
  // to lie over the buttons.
  buildButtons(game, nodes.controls);
  buildHintEffect(game, nodes.overlay);
  buildRocket(game, nodes.overlay);
  buildHammerMask(game, nodes.overlay);
  buildHammerShade(game, nodes.controls);
}
