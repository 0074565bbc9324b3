/*
 * Builds the hatching and merging dialogs on one shared stage. theatre() lays out the dim, the
 * halo, the headlines and the hidden fanfare, and returns references that stageHatch and
 * stageMerge animate. Each dialog's animator has two clips: a waiting one, which also puts
 * everything back in place, and a triggered one, which leads up to a burst and goes on with
 * birth(). Events along the second clip call the relay and the dialog, so the timing of the whole
 * sequence is set here.
 */
#include "butterfly/dialogs/UIActivityButterfly_Merge.h"
#include "butterfly/dialogs/UIActivityButterfly_Merge_Ani.h"
#include "butterfly/dialogs/UIActivityNewBuyPupa.h"
#include "butterfly/dialogs/UpToUIActivityNewPupa.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

constexpr Vec2 birthplace{0, 130};
constexpr Vec2 buttonPlace{0, -480};
// Seconds from a birth. The dialog clears before the newborn leaves, and stays until it is on its way.
constexpr float clearing = 1.6f;
// The content fades during these last 0.25 seconds, so it is gone 1.85 seconds after the birth,
// when the newborn is sent off.
constexpr float release = clearing + 0.25f;
constexpr float closing = release + 1;

/// What the hatch and the merge share: a dimmed stage, on which a butterfly appears in a burst of light.
struct Theatre {
  Node& content;
  Animator& animator;
  Node& halo;
  Node& fanfare;  ///< Shows from the birth on.
  Node& born;
  Text& offer;
  Text& result;

  // Undoes what birth() changes, so that the dialog can be used again.
  Clip waiting() const {
    return Clip{}
        .hide(0, fanfare)
        .alpha(content, {{0, 1}})
        .alpha(offer.node(), {{0, 1}})
        .scale(halo, {{0, 0.85f}});
  }
  // Times count from the birth, and callers add this clip at their own burst. The halo starts at
  // 0.85, where waiting() leaves it, so it does not jump.
  Clip birth() const {
    return Clip{}
        .show(0, fanfare)
        .add(fadeOut(offer.node()))
        .scale(halo, {{0, 0.85f}, {0.4f, 1.25f, Ease::OutBack}})
        .add(fadeOut(content, release - clearing), clearing);
  }
};

Theatre theatre(UIDialog& dialog, std::string offer, std::string triumph) {
  // Hangs beside the content, not in it, so it goes on catching touches once the content has
  // faded.
  sheet(dialog.node(), "block", {-200, -200}).add<engine::HitArea>();
  Node& content = sheet(dialog.node(), "content");
  // A plain dim would turn the meadow muddy, and leave the buttons beneath looking live.
  backdrop(content, palette::white).gradient =
      Image::Gradient{Color::hex(0x4C2CA0, 0.88f), Color::hex(0x1C1250, 0.97f)};
  effect(content, "glow", Color::hex(0xE060C8, 0.6f), {.at = birthplace, .size = {2100, 2100}});
  // Faded out by then, it has only to stop blocking.
  dialog.anim->state("Close", Clip{}.lasting(0.05f));

  const Place headline{.at = {0, 720}, .size = {1120, 140}};
  Node& glory = halo(content, {.at = birthplace, .size = {1150, 1150}}, Color::hex(0xFFE08C));
  twinkles(content, {.at = birthplace, .size = {900, 900}});
  Text& offered = heading(content, std::move(offer), headline.orElse("offer", {}),
                          {.size = 104, .color = palette::white});

  // Stays hidden until birth() shows it, which also starts the clip below. Being in the content,
  // it fades out with it.
  Node& fanfare = hidden(sheet(content, "fanfare"));
  Node& flash = effect(fanfare, "glow", palette::white, {.at = birthplace, .size = {1500, 1500}}).node();
  Node& ring = effect(fanfare, "ring", palette::white, {.at = birthplace, .size = {1300, 1300}}).node();
  sparkBurst(fanfare, {.at = birthplace, .size = {260, 260}}).options.speed = {900, 2400};
  confetti(fanfare, {.at = birthplace});
  Node& title = heading(fanfare, std::move(triumph), headline, {.size = 104, .color = palette::gold}).node();
  Text& result = ribbon(fanfare, "", {.name = "result", .at = {0, -380}, .size = {900, 170}}, palette::pink);
  playOnShow(fanfare, fadeOut(flash, 0.6f)
                          .add(fadeOut(ring, 0.5f))
                          .scale(ring, {{0, 0.1f}, {0.5f, 1, Ease::OutCubic}})
                          .add(popIn(title), 0.15f)
                          .add(popIn(*result.node().parent()), 0.3f));
  // The references point at nodes of the scene, so the Theatre itself may be a short-lived local.
  return {content,
          content.add<Animator>(),
          glory,
          fanfare,
          group(content, {.name = "born", .at = birthplace}),
          offered,
          result};
}

/// The pupa shakes ever harder, splits in three jerks, and is gone.
Clip cracking(const HangingPupa& hanging, Node& cracks, float duration) {
  Node& body = hanging.body.node();
  // The swing grows from 9 to 15 degrees and then dies down. Keys run in order of time, so
  // `duration` must be more than 0.82.
  const engine::Keys<float> shaking{{0, 0},      {0.1f, 9},    {0.22f, -7}, {0.36f, 12},  {0.5f, -11},
                                    {0.62f, 15}, {0.72f, -14}, {0.82f, 10}, {duration, 0}};
  // Equal neighbouring keys hold the size, so the cracks grow in jumps: 0.4 at first, 0.7 by 0.38
  // seconds and 1 by 0.64. The fade outlasts `duration` by 0.08 seconds, so the pupa vanishes
  // under the flash of the fanfare.
  return Clip{}
      .rotate(body, shaking)
      .show(0.1f, cracks)
      .scale(cracks, {{0.1f, 0.4f}, {0.34f, 0.4f}, {0.38f, 0.7f}, {0.6f, 0.7f}, {0.64f, 1}})
      .scale(body, {{0, 1}, {0.75f, 1.08f}, {duration, 1.22f, Ease::InQuad}})
      .add(fadeOut(hanging.node, 0.12f), duration - 0.04f);
}

UIActivityNewPupa& stageHatch(UIActivityNewPupa& dialog) {
  constexpr float burst = 0.93f;  // The chime of the sound, after three cracks.
  const Theatre stage = theatre(dialog, "Ready to hatch!", "A new butterfly!");
  const HangingPupa hanging =
      hangingPupa(stage.content, {.at = birthplace + Vec2{0, 30}, .size = {700, 700}});
  Node& body = hanging.body.node();
  // A child of the body, so the cracks shake and swell with it.
  Node& cracks = hidden(
      picture(body, Sprite{"art/butterfly/cracks"}, {.name = "cracks", .at = {0, -50}, .size = {200, 360}})
          .node());

  dialog.pupaBkg = &hanging.body;
  dialog.pupaStakeBkg = &hanging.stalk;
  dialog.pupaSprites = pupaSprites();
  dialog.pupaStakeSprites = stalkSprites();
  dialog.pupaInfo = &stage.result;
  dialog.bornPositon = &stage.born;
  dialog.btnContent = &group(stage.content, {.name = "buttons", .at = buttonPlace});
  dialog.btnHatch = &button(*dialog.btnContent, "HATCH", {});
  dialog.pupaAni = &stage.animator;
  auto& relay = stage.content.add<UpToUIActivityNewPupa>();
  relay.uIActivityNewPupa = &dialog;

  // This state is the unopened pupa waiting, not the dialog closing. Its keys at 0 undo cracking()
  // and birth(), and the swing starts and ends at 0 degrees, so the loop of 2.4 seconds has no
  // seam.
  stage.animator
      .triggered("close", stage.waiting()
                              .alpha(hanging.node, {{0, 1}})
                              .hide(0, cracks)
                              .scale(body, {{0, 1}})
                              .rotate(body, {{0, 0}, {0.6f, 4}, {1.8f, -4}, {2.4f, 0}}))
      .loop()
      .initial();
  // Counted from the trigger, creNewButterfly comes at 0.93 seconds, getToTarget at 0.93 + 1.85 =
  // 2.78 and isTimeToClose at 3.78. The events capture the relay and the dialog, which live on in
  // the scene, and not the local `stage`.
  stage.animator.triggered("open", cracking(hanging, cracks, burst)
                                       .add(stage.birth(), burst)
                                       .event(burst, [&relay] { relay.creNewButterfly(); })
                                       .event(burst + release, [&dialog] { dialog.getToTarget(); })
                                       .event(burst + closing, [&relay] { relay.isTimeToClose(); }));
  return dialog;
}

UIActivityButterfly_Merge& stageMerge(UIActivityButterfly_Merge& dialog) {
  constexpr float burst = 0.68f;  // The chord of the sound.
  const Theatre stage = theatre(dialog, "", "Merged!");

  // The two whirl around each other as they close in, and stay upright while they do.
  Node& whirl = group(stage.content, {.name = "pair", .at = birthplace});
  // Hangs beside the pair, so it stays still and upright while the two turn.
  Node& plus =
      shape(stage.content, palette::pink, {.name = "plus", .at = birthplace, .size = {124, 124}}).node();
  glyph(plus, "plus", palette::white, {.size = {76, 76}});
  Clip waiting = stage.waiting().alpha(whirl, {{0, 1}}).rotate(whirl, {{0, 0}}).alpha(plus, {{0, 1}});
  Clip merging = fadeOut(plus)
                     .rotate(whirl, {{0, 0}, {burst, -360, Ease::InQuad}})
                     .add(fadeOut(whirl, 0.1f), burst - 0.05f);
  for (std::size_t i = 0; i < dialog.pair.size(); ++i) {
    const Vec2 out{i == 0 ? -310 : 310, 0};
    Node& seat = group(whirl, {.name = "seat", .at = out});
    // The left one leans by -310 / 30, about -10 degrees, and the right one by 10. The lean is on
    // the figure and the counter-turn on its seat, so neither overwrites the other.
    dialog.pair[i] = &flutterer(seat, {.size = {450, 450}}, 0, 0, out.x / 30);
    // Whatever merging moves needs its reset in this clip, or a second merge would begin with the
    // pair already joined.
    waiting.slide(seat, {{0, {0, 0}}}).rotate(seat, {{0, 0}});
    // Slides count from the seat's own place: the left seat, at -310, moves by 310 and reaches the
    // middle at the burst. Its turn of 360 has the same ease as the whirl's -360, so the two
    // cancel out at every moment.
    merging.slide(seat, {{0, {0, 0}}, {burst, -out, Ease::InBack}})
        .rotate(seat, {{0, 0}, {burst, 360, Ease::InQuad}});
  }

  dialog.mergeText = &stage.offer;
  dialog.levelInfo = &stage.result;
  dialog.bornPositon = &stage.born;
  dialog.btnMerge = &button(stage.content, "MERGE", {.at = buttonPlace});
  dialog.mergeAni = &stage.animator;
  auto& relay = stage.content.add<UIActivityButterfly_Merge_Ani>();
  relay.uIActivityButterfly_Merge = &dialog;
  stage.animator.state("ready", waiting).initial();
  // The sound starts at 0, so that its chord falls on the burst at 0.68 seconds. getToTarget
  // follows at 2.53 and isTimeToOut at 3.53.
  stage.animator.triggered("merge", merging.add(stage.birth(), burst)
                                        .event(0, [&relay] { relay.StartMergeSoundEvent(); })
                                        .event(burst, [&relay] { relay.isTimeToIn(); })
                                        .event(burst + release, [&dialog] { dialog.getToTarget(); })
                                        .event(burst + closing, [&relay] { relay.isTimeToOut(); }));
  return dialog;
}

}  // namespace

void buildHatching(Node& canvas, UIControl& control) {
  control.UIActivityNewPupa = &stageHatch(screen<UIActivityNewPupa>(canvas, "hatching"));
  // The same staging serves the bought pupa. Unlike the other two, this dialog is not entered in
  // the control here.
  stageHatch(screen<UIActivityNewBuyPupa>(canvas, "boughtPupa"));
  control.uIActivityButterfly_Merge = &stageMerge(screen<UIActivityButterfly_Merge>(canvas, "merging"));
}
