/*
 * Builds the dialog that hands over a race prize and fills in the pointers its controller,
 * UIPVP_Reawards, works with. Two openings share the dialog: "GiftOpen" lifts the lid off a box
 * and brings up a bundle of prizes, while "CoinOpen" pops up a single pile of coins. Both end in
 * the same sound, sparks and COLLECT button. The clips are added last because they look up nodes
 * through the pointers set before them.
 */
#include "foundation/GameMusic.h"
#include "online/race/UIPVP_Reawards.h"
#include "scene/race/RaceParts.h"

using namespace kit;

namespace raceScene {
namespace {

Node& addBundle(UIPVP_Reawards& screen, Node& panel) {
  Node& bundle = row(panel, {.name = "bundle", .at = {0, 220}}, 0);
  // `amount` is a reference to the screen's own pointer, so one call fills both the text and,
  // through its return value, the node. The amounts start empty.
  const auto add = [&bundle](std::string_view name, Text*& amount) {
    const Tag prize = reward(bundle, name, "", {.size = {190, 230}});
    amount = &prize.text;
    return &prize.node;
  };
  screen.bundleCoinImg = add("coin", screen.bundleCoinText);
  screen.rocketObj = add("rocket", screen.rocketText);
  screen.hammerObj = add("hammer", screen.hammerText);
  screen.hintObj = add("hint", screen.hintText);
  screen.beeObj = add("bee", screen.beeText);
  return bundle;
}

void addBox(UIPVP_Reawards& screen, Node& panel) {
  constexpr Vec2 size{380, 380};
  screen.boxObj = &group(panel, {.name = "box", .at = {0, 40}});
  // Box and lid are separate pictures of the same size in the same place, so that the lid can move
  // and fade by itself. They get no sprite here; the two lists below hold one for each kind of
  // box.
  screen.giftBoxImg = &picture(*screen.boxObj, {}, {.size = size});
  screen.giftLidImg = &picture(*screen.boxObj, {}, {.size = size});
  screen.giftBoxSprites = boxSprites("box");
  screen.giftLidSprites = boxSprites("lid");
}

// Needs `boxObj`, `giftLidImg`, `coinObj` and `CollectBtn` to be set, since it dereferences them
// all.
void addClips(UIPVP_Reawards& screen, Node& bundle, Node& sparks) {
  Node& box = *screen.boxObj;
  Node& lid = screen.giftLidImg->node();
  Node& collect = screen.CollectBtn->node();
  const Clip revealed = Clip{}
                            .event(0, [] { playSound(GameMusic::GIFT_OPEN); })
                            .show(0, sparks)
                            .show(0.5f, collect)
                            .add(popIn(collect), 0.5f);

  screen.anim->state("Loop", wiggle(box, 0.7f).event(0.65f, [&screen] { screen.LoopEvent(); }))
      .on("Loop")
      .loop();
  // The lid's fade starts at 0.15 and takes 0.3, so it is gone at 0.45, just when its slide and
  // turn end.
  screen.anim->triggered("GiftOpen", Clip{}
                                         .slide(lid, {{0, {0, 0}}, {0.45f, {190, 90}, Ease::OutCubic}})
                                         .rotate(lid, {{0, 0}, {0.45f, -38, Ease::OutCubic}})
                                         .add(fadeOut(lid, 0.3f), 0.15f)
                                         .slide(box, {{0, {0, 0}}, {0.4f, {0, -80}}})
                                         .show(0, bundle)
                                         .add(popIn(bundle, 0.45f))
                                         .slide(bundle, {{0, {0, -220}}, {0.45f, {0, 0}, Ease::OutCubic}})
                                         .add(revealed));
  screen.anim->triggered("CoinOpen",
                         Clip{}.show(0, *screen.coinObj).add(popIn(*screen.coinObj, 0.4f)).add(revealed));

  screen.CollectBtn->onClick.add([&collect] { collect.setActive(false); });
  // Undoes what the clips leave behind, so that each showing starts with a closed box and nothing
  // else in view. `boxHome` is a copy taken while the box is still at its built position; read
  // later, it could be wherever the last opening left the box.
  screen.beforeShowCallback = [&, boxHome = box.anchoredPosition] {
    for (Node* later : {&bundle, &sparks, &collect, screen.coinObj}) later->setActive(false);
    box.anchoredPosition = boxHome;
    lid.anchoredPosition = Vec2{0};
    lid.rotation.z = 0;
    lid.alpha = 1;
  };
}

}  // namespace

UIPVP_Reawards& rewards(Node& layer) {
  const auto frame = dialog<UIPVP_Reawards>(
      layer, {.name = "raceRewards", .title = "YOUR PRIZE", .size = {1080, 1000}, .color = palette::orange});
  UIPVP_Reawards& screen = frame.dialog;
  halo(frame.panel, {.at = {0, 50}, .size = {700, 700}});
  addBox(screen, frame.panel);
  Node& bundle = addBundle(screen, frame.panel);

  const Tag coins = reward(frame.panel, "coins", "", {.at = {0, 70}, .size = {400, 440}});
  screen.coinObj = &coins.node;
  screen.coinImg = coins.node.find("icon");
  screen.coinText = &coins.text;

  Node& sparks = sparkBurst(frame.panel, {.at = {0, 80}}).node();
  screen.CollectBtn = &button(frame.panel, "COLLECT", {.at = {0, 150}, .anchor = anchor::bottom});
  addClips(screen, bundle, sparks);
  return screen;
}

}  // namespace raceScene
