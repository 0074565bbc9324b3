/*
 * Builds the screen that a puzzle is played on: header, board, letter wheel and word preview, the
 * victory panel that follows, and the animator states that lead from one to the other. The
 * builders fill fields of PuzzleScreen and return references to the nodes that the clips move.
 * buildPuzzle runs them all, adds the clips and hands the main nodes to its caller, which can hang
 * more parts on them. Clip events drive the game's flow by calling the screen's methods, so a
 * changed time also changes when the logic runs.
 */
#include "scene/classic/PuzzleScene.h"

#include "classic/PuzzleScreen.h"
#include "classic/board/Board.h"
#include "classic/wheel/WordPreview.h"
#include "foundation/GameMusic.h"
#include "scene/kit/Kit.h"

using namespace kit;

namespace {

// The prize and the rays share the medal's place, and giftOpening works out the box's path from
// medalPlace and boxPlace, so moving either one moves the animation with it.
constexpr Vec2 medalPlace{0, 320};
constexpr Vec2 barPlace{0, -130};
constexpr Vec2 boxPlace{520, -118};

/// What the clips move.
struct PlayParts {
  Node& all;
  Node& header;
  Node& heading;
  Node& wheel;
  // Lies inside the wheel and is scaled on its own at the entry, while the wheel node around it
  // only fades.
  Node& disc;
  Node& controls;
};
// References into the screen's node tree. The struct owns nothing, and the clips keep working
// after it is gone because they refer to the nodes.
struct VictoryParts {
  Node& panel;
  Node& headline;
  Node& rays;
  Node& medal;
  Node& emblem;
  Node& progress;
  Node& box;
  Node& prize;
  Node& rewards;
  Node& actions;
};

// Captures the pointer and not the text, so the name must live as long as the clip does; a literal
// or a constant will do.
Callback sound(const char* name) {
  return [name] { playSound(name); };
}

Board& buildBoard(Node& parent) {
  Node& area = group(parent, {.name = "board"});
  // The area is anchored to both the bottom and the top, so its height follows the screen: from
  // boardBottom above the lower edge to 225 below the upper one. Its width stays 590 + 590 = 1180.
  area.anchorMin = anchor::bottom;
  area.anchorMax = anchor::top;
  area.setOffsets({-590, puzzle::boardBottom}, {590, -225});
  auto& board = area.add<Board>();
  board.blockParent = &group(area, {.name = "cells"});
  return board;
}

Image& buildHub(Node& disc) {
  Image& rays = effect(disc, "rays", palette::orange, {.name = "hub", .size = {620, 620}});
  rays.node().alpha = 0.22f;
  // One turn takes 90 s. Linear easing and a full 360 degrees make the end of one round run into
  // the next without a stop.
  repeat(rays.node(), Clip{}.rotate(rays.node(), {{0, 0}, {90, -360, Ease::Linear}}));
  return rays;
}

LetterWheel& buildWheel(Node& holder) {
  Image& disc = shape(holder, palette::white, {.name = "disc", .size = Vec2{puzzle::wheelDiameter}});
  disc.gradient = Image::Gradient{Color::white(0.98f), Color::hex(0xECEEF6, 0.96f)};
  disc.shadow = {36, {0, -12}, palette::night.withAlpha(0.28f)};
  Image& tip = hidden(shape(holder, palette::orange, {.name = "finger"}));
  // Added after the disc and the finger mark, so that the letters are drawn over both.
  auto& wheel = group(holder, {.name = "letters"}).add<LetterWheel>();
  wheel.useCircle = &disc;
  wheel.hub = &buildHub(disc.node());
  wheel.TouchPos = &tip;
  return wheel;
}

PlayParts buildPlay(PuzzleScreen& screen) {
  Node& all = sheet(screen.node(), "play");
  Node& header = sheet(all, "header");
  screen.btnBack = &glyphButton(header, "back", puzzle::inHeader(0, "back"));
  Node& headings = group(header, {.name = "heading", .at = {0, puzzle::headerY}, .anchor = anchor::top});
  screen.Title = &heading(headings, "", {.name = "level", .at = {0, 22}, .size = {440, 90}},
                          {.size = 76, .color = palette::white, .spacing = 1});
  screen.SecTitle = &label(headings, "", {.name = "section", .at = {0, -42}, .size = {460, 50}},
                           {.size = 36, .color = palette::white, .spacing = 4});

  Node& wheel = group(all, {.name = "wheel", .at = {0, puzzle::wheelY}, .anchor = anchor::bottom});
  screen.wheel = &buildWheel(wheel);
  Node& controls = sheet(all, "controls");
  // The board and the preview are added after the controls and so lie above them.
  screen.board = &buildBoard(all);
  // Once a word has faded from the preview, it calls updateTipLetter on the screen.
  screen.preview = &buildWordPreview(all, puzzle::previewY, [&screen] { screen.updateTipLetter(); });
  return {all, header, headings, wheel, screen.wheel->useCircle->node(), controls};
}

Node& buildMedal(PuzzleScreen& screen, Node& panel) {
  Image& disc =
      shape(panel, palette::violet.darker(0.62f), {.name = "medal", .at = medalPlace, .size = {600, 600}});
  disc.gradient = Image::Gradient{Color::white(), Color::hex(0x9090A8)};
  disc.stroke = {12, palette::gold};
  Node& medal = disc.node();
  shape(medal, Color::white(0.04f), {.name = "rim", .size = {540, 540}}).stroke = {3, Color::white(0.35f)};
  // buildVictory looks this icon up by its name and dereferences the result, so the name must stay
  // the same in both places.
  icon(medal, "brilliance", {.name = "emblem", .at = {0, 125}, .size = {190, 190}});
  screen.brillanceText = &label(medal, "", {.name = "brilliance", .at = {0, -70}, .size = {440, 140}},
                                {.size = 124, .color = palette::white});
  label(medal, "BRILLIANCE", {.at = {0, -170}, .size = {340, 56}},
        {.size = 42, .color = palette::gold, .spacing = 6});
  return medal;
}

Node& buildProgress(PuzzleScreen& screen, Node& panel) {
  constexpr Vec2 rim{12, 12};
  Node& progress = group(panel, {.name = "progress", .at = barPlace});
  // The groove is larger than a full bar by 12 on every side, which leaves an even rim when the
  // bar is full.
  Node& groove = glass(progress, {.name = "groove", .size = PuzzleScreen::fullBarSize + 2.f * rim}).node();
  // Anchor and pivot are both at the left, so a change of width moves only the right end. The bar
  // gets no size here; the screen reaches it through barSize.
  Image& filled = shape(groove, palette::gold,
                        {.name = "bar", .at = {rim.x, 0}, .anchor = anchor::left, .pivot = anchor::left});
  filled.gradient = Image::Gradient{Color::white(), Color::hex(0xFFC070)};
  screen.barSize = &filled.node();
  screen.BarText = &label(progress, "", {.name = "count", .at = {0, -90}, .size = {800, 70}},
                          {.size = 48, .color = palette::white, .spacing = 3});
  screen.BarText->outline = {4, palette::night.withAlpha(0.7f)};
  return progress;
}

Node& buildPrize(PuzzleScreen& screen, Node& panel) {
  Node& prize = hidden(group(panel, {.name = "prize", .at = medalPlace}));
  Node& opened = icon(prize, "gift_open", {.at = {0, -170}, .size = {340, 340}}).node();
  Node& content = group(prize, {.name = "content", .at = {0, 170}});
  effect(content, "glow", Color::white(0.7f), {.size = {520, 520}});
  screen.GiftImage = &icon(content, "coins", {.name = "gift", .size = {300, 300}});
  // The endless bob moves the image, while the entrance and the collecting clip move the content
  // node around it, so the motions add up instead of overwriting each other.
  repeat(screen.GiftImage->node(), bob(screen.GiftImage->node()));
  twinkles(prize, {.size = {640, 560}});
  sparkBurst(prize, {});
  // Runs each time the prize is shown. Slides are offsets from a node's own place: the content
  // starts at 170 - 300 = -130, close to the open box at -170, and rises out of it in 0.45 s.
  playOnShow(prize, popIn(content, 0.45f)
                        .slide(content, {{0, {0, -300}}, {0.45f, {0, 0}, Ease::OutCubic}})
                        .squash(opened, {{0, {1.35f, 1.1f}}, {0.4f, {1, 1}, Ease::OutBack}}));
  return prize;
}

VictoryParts buildVictory(PuzzleScreen& screen) {
  Node& panel = hidden(sheet(screen.node(), "victory"));
  Node& rays =
      halo(panel, {.at = medalPlace, .size = {1400, 1400}}, palette::gold.lighter(0.55f).withAlpha(0.8f));
  screen.VictoryText = &ribbon(panel, "", {.name = "headline", .at = {0, 780}, .size = {980, 170}});
  Node& medal = buildMedal(screen, panel);
  Node& progress = buildProgress(screen, panel);
  Node& box = icon(panel, "gift", {.name = "box", .at = boxPlace, .size = {170, 170}}).node();
  Node& prize = buildPrize(screen, panel);
  Node& rewards = sheet(panel, "rewards");

  Node& actions = sheet(panel, "actions");
  // A node of its own for the endless pulse, because the clips that offer and collect scale the
  // button itself, and two clips on one scale would conflict.
  Node& breathing = group(actions, {.name = "breathing", .at = {0, -680}});
  screen.btnNext = &button(breathing, "", {.name = "next", .size = {660, 180}});
  screen.btnNextText = &captionOf(*screen.btnNext);
  repeat(breathing, pulse(breathing, 1.035f, 1.6f));
  // The ribbon call yields the text, so the headline is that text's parent; popping the parent
  // moves the ribbon together with its words.
  return {panel,
          *screen.VictoryText->node().parent(),
          rays,
          medal,
          *medal.find("emblem"),
          progress,
          box,
          prize,
          rewards,
          actions};
}

/// Confetti from either side of the wheel, shot over the whole board.
Node& buildCheer(Node& overlay) {
  Node& cheer = hidden(sheet(overlay, "cheer"));
  for (const float side : {-1.f, 1.f}) {
    Particles::Options& shot =
        confetti(cheer, {.at = {side * 660, puzzle::wheelY}, .anchor = anchor::bottom}).options;
    // Gives 68 on the left and 112 on the right, with 18 degrees of spread either way: 50 to 86
    // and 94 to 130. As 90 points straight up, both shots lean towards the middle.
    const float aim = 90 + side * 22;
    shot.burst = 70;
    shot.size = {32, 58};
    shot.speed = {1800, 5200};
    shot.direction = {aim - 18, aim + 18};
  }
  return cheer;
}

/// Everything is out of sight until the level has been loaded, a frame or two in.
Clip entry(PuzzleScreen& screen, const PlayParts& play) {
  constexpr float loaded = 0.08f;
  // Hiding aniObjState and showing it again makes whatever plays on its show run at every opening.
  // The alpha and scale keys at 0 undo what Close and the victory clips left behind, such as a
  // wheel popped out of sight. gameInComplete comes before changeColorEvent, and the header and
  // controls slide in only from then on.
  return Clip{}
      .hide(0, *screen.aniObjState)
      .show(0.02f, *screen.aniObjState)
      .event(loaded, [&screen] { screen.gameInComplete(); })
      .event(loaded, [&screen] { screen.changeColorEvent(); })
      .alpha(screen.node(), {{0, 1}})
      .alpha(play.all, {{0, 1}})
      .scale(play.wheel, {{0, 1}})
      .add(slideIn(play.header, {0, 160}, 0.4f), loaded)
      .add(fadeIn(play.wheel, 0.15f))
      .scale(play.disc, {{0, 0.5f}, {0.4f, 1, Ease::OutBack}})
      .add(slideIn(play.controls, {0, -120}, 0.4f), loaded + 0.05f);
}

Clip panelEntry(PuzzleScreen& screen, const VictoryParts& victory, Node& shade) {
  // The first keys reset what an earlier victory changed: the prize is hidden, the box is back at
  // its place and the button is out of sight. The callbacks follow the picture: the medal pops in
  // from 0.12 to 0.54 s and starGrowBrillance runs at 0.5, while starGrowBar waits until 1.1, long
  // after the progress bar began to slide in.
  return Clip{}
      .show(0, victory.panel)
      .hide(0, victory.prize)
      .show(0, victory.box)
      .hide(0, screen.btnNext->node())
      .alpha(victory.panel, {{0, 1}})
      .scale(victory.panel, {{0, 1}})
      .alpha(victory.actions, {{0, 0}})
      .slide(victory.box, {{0, {0, 0}}})
      .add(fadeIn(shade, 0.3f))
      .add(popIn(victory.headline, 0.4f))
      .add(popIn(victory.medal, 0.42f), 0.12f)
      .add(popIn(victory.rays, 0.6f), 0.2f)
      .add(slideIn(victory.progress, {0, -90}), 0.3f)
      .add(popIn(victory.box), 0.42f)
      .add(slideIn(victory.rewards, {0, -50}), 0.4f)
      .event(0, [&screen] { screen.music_bill_well_played(); })
      .event(0.2f, sound(GameMusic::BILL_WELL_SUN_IN))
      .event(0.5f, [&screen] { screen.starGrowBrillance(); })
      .add(pulse(screen.brillanceText->node(), 1.2f, 0.24f), 0.86f)
      .event(0.92f, sound(GameMusic::BILL_LEVEL_NUMBER_INCREMENT))
      .event(1.1f, [&screen] { screen.checkPigBank(); })
      .event(1.1f, [&screen] { screen.starGrowBar(); })
      .event(1.2f, [&screen] { screen.CollectExtar(); })
      .event(1.2f, [&screen] { screen.checkVictoryPupaAni(); });
}

/// The box leaves the bar for the medal's place, strains, and bursts.
Clip giftOpening(const VictoryParts& victory) {
  // The wiggle ends at this moment too, as 0.35 + 0.7 = 1.05, and the closed box is swapped for
  // the open prize.
  constexpr float burst = 1.05f;
  // The slide is relative to the box's own place: (0, 320) - (520, -118) - (0, 120) = (-520, 318),
  // which takes the box to (0, 200), a little below the medal's centre. The clip is made to last
  // 1.45 s, so that anything timed to its end waits for the prize to come out.
  return Clip{}
      .event(0, sound(GameMusic::BILL_WELL_SUN_IN_BIG))
      .add(popOut(victory.medal, 0.28f))
      .slide(victory.box, {{0, {0, 0}}, {0.45f, medalPlace - boxPlace - Vec2{0, 120}, Ease::InOutCubic}})
      .scale(victory.box, {{0, 1}, {0.45f, 2.1f}, {burst, 2.4f, Ease::InQuad}})
      .add(wiggle(victory.box, 0.7f), 0.35f)
      .event(burst, sound(GameMusic::GIFT_OPEN))
      .hide(burst, victory.box)
      .show(burst, victory.prize)
      .lasting(burst + 0.4f);
}

void addVictoryClips(PuzzleScreen& screen, const PlayParts& play, const VictoryParts& victory, Node& shade,
                     Node& cheer) {
  Animator& animator = *screen.anim;
  animator.triggered("Vitory_Game_Out_First", slideOut(play.controls, {0, -120}, 0.3f));
  // The wheel is gone at 0.3 s, when the win sound and the confetti start; the board cheers at
  // 0.4. victoryReadyToShow at 0.72 is what hands over to the screen for the next step.
  animator.triggered("Vitory_Game_Out_Second", Clip{}
                                                   .add(popOut(play.wheel, 0.3f))
                                                   .add(fadeOut(play.wheel, 0.3f))
                                                   .event(0.3f, sound(GameMusic::GAME_WIN))
                                                   .show(0.3f, cheer)
                                                   .event(0.4f, [&screen] { screen.board->cheer(); })
                                                   .add(slideOut(play.header, {0, 160}), 0.45f)
                                                   .event(0.72f, [&screen] { screen.victoryReadyToShow(); }));

  const Callback offerNext = [&screen] { screen.GiftOpenNext(); };
  animator.triggered("Victory_No_Gift_In", panelEntry(screen, victory, shade).event(1.45f, offerNext));
  // The length is read after the gift part has been added, so GiftOpenNext comes at the end, at
  // 1.85 + 1.45 = 3.3 s, and not at 1.45 s as without a gift.
  Clip withGift = panelEntry(screen, victory, shade).add(giftOpening(victory), 1.85f);
  animator.triggered("Victory_Gift_In", withGift.event(withGift.length(), offerNext));

  constexpr float shown = 0.25f;
  // Input stays blocked until the button has popped in at 0.25 s, so an early tap cannot reach a
  // half-shown button.
  const Clip offer = Clip{}
                         .add(allowInput(victory.actions, false))
                         .alpha(victory.actions, {{0, 0}, {0.12f, 1}})
                         .add(popIn(screen.btnNext->node(), shown))
                         .add(allowInput(victory.actions, true), shown);
  // The NextButton trigger leads here from Victory_No_Gift_In and to CollectButton from
  // Victory_Gift_In, so whoever fires it need not know whether there was a gift.
  animator.state("NextButton", Clip{offer}.event(shown, [&screen] { screen.btnNextCanClick(); }))
      .on("NextButton", "Victory_No_Gift_In");
  // The press releases the hold, and the button and the prize make way for the coins that fly.
  const Clip collected = popOut(screen.btnNext->node()).add(popOut(*victory.prize.find("content"), 0.3f));
  // The collecting part starts 0.05 s after aniStop, so none of it has played when the clip is
  // held.
  animator
      .state("CollectButton",
             Clip{offer}.event(shown, [&screen] { screen.aniStop(); }).add(collected, shown + 0.05f))
      .on("NextButton", "Victory_Gift_In");
}

}  // namespace

WordPreview& buildWordPreview(Node& parent, float heightAboveBottom, Callback onFaded) {
  Node& node = group(parent, {.name = "preview", .at = {0, heightAboveBottom}, .anchor = anchor::bottom});
  auto& preview = node.add<WordPreview>();
  Node& face = group(node, {.name = "face"});
  preview.TipLetter = &shape(face, palette::orange, {.name = "plate"});
  preview.TipLetter->lip = 8;
  preview.tipLetterText =
      &heading(face, "", {.name = "word"}, {.size = 96, .color = palette::white, .spacing = 12});
  // Hangs on the outer node and not on the face, so whatever is put in it neither shakes nor fades
  // with the word.
  preview.flights = &group(node, {.name = "flights"});

  // Undoes any fade, scale or shake of the previous word before a new one is shown.
  const Clip atRest = Clip{}.alpha(face, {{0, 1}}).scale(face, {{0, 1}}).slide(face, {{0, {0, 0}}});
  // Plays the given motion, then fades the face, then reports. For a wrong word that is 0.36 s of
  // shaking and 0.16 s of fading, so onFaded runs at 0.52 s.
  const auto leaving = [&](const Clip& manner, float fadeTime) {
    return Clip{manner}
        .add(fadeOut(face, fadeTime), manner.length())
        .event(manner.length() + fadeTime, onFaded);
  };
  engine::Keys<Vec2> shakes{{0, {0, 0}}};
  // Each key comes 0.06 s after the one before, with swings that shrink from 26 to 6. The last, at
  // 0.36 s, is back at 0, so the word fades in its proper place.
  for (const float x : {-26.f, 24.f, -18.f, 12.f, -6.f, 0.f})
    shakes.push_back({shakes.back().time + 0.06f, {x, 0}});

  preview.TipAni = &node.add<Animator>();
  preview.TipAni->state("Rest", atRest).initial();
  // The key at 0.001 follows the resting scale at 0, so the word jumps to 1.1 and settles to 1 by
  // 0.12 s.
  preview.TipAni->triggered("Idle", Clip{atRest}.scale(face, {{0.001f, 1.1f}, {0.12f, 1, Ease::OutQuad}}));
  preview.TipAni->triggered("Win", leaving(pulse(face, 1.16f, 0.24f), 0.06f));
  preview.TipAni->triggered("Wrong", leaving(Clip{}.slide(face, shakes), 0.16f));
  preview.TipAni->triggered("Repeat", leaving(bob(face, 26, 0.2f).add(bob(face, 14, 0.18f), 0.2f), 0.2f));
  return preview;
}

PuzzleNodes buildPuzzle(PuzzleScreen& screen) {
  Node& root = screen.node();
  screen.touchBase = &root.add<TouchBase>();
  screen.aniObjState = &hidden(group(root, {.name = "ready"}));
  // Made before the play and victory sheets, so it darkens only what lies behind them. It is
  // present but transparent during play, and must not catch touches.
  Image& shade = backdrop(root, palette::night.withAlpha(0.5f));
  shade.hitTarget = false;

  const PlayParts play = buildPlay(screen);
  const VictoryParts victory = buildVictory(screen);
  Node& kept = sheet(root, "kept");
  Node& overlay = sheet(root, "overlay");
  Node& cheer = buildCheer(overlay);
  // Added after the other sheets, so while it is shown its hit area lies over them.
  screen.Mask = &hidden(sheet(root, "mask"));
  screen.Mask->add<engine::HitArea>();

  Animator& animator = *screen.anim;
  // Besides the entry itself, this puts away the victory panel, confetti and shade of the last
  // level and makes the kept sheet visible again after the leave clip faded it.
  animator.state("Open", entry(screen, play)
                             .hide(0, victory.panel)
                             .hide(0, cheer)
                             .alpha(shade.node(), {{0, 0}})
                             .alpha(kept, {{0, 1}}));
  // The whole screen fades from 0.35 to 0.55 s, after the wheel has gone; Open sets its alpha back
  // to 1.
  animator.state("Close", slideOut(play.controls, {0, -120})
                              .add(slideOut(play.header, {0, 160}))
                              .add(fadeOut(play.wheel, 0.3f))
                              .add(fadeOut(root, 0.2f), 0.35f));
  addVictoryClips(screen, play, victory, shade.node(), cheer);

  constexpr float gone = 0.28f;
  // Has no callback of its own, because it is also returned to the caller, which can add a
  // different ending for other ways out of the victory panel.
  const Clip leave = fadeOut(victory.panel, gone)
                         .scale(victory.panel, {{0, 1}, {gone, 1.06f, Ease::InQuad}})
                         .add(fadeOut(kept, gone))
                         .add(fadeOut(shade.node(), gone));
  // With or without a gift, the exit is the same, and starNext runs once everything has faded at
  // 0.28 s.
  for (const char* trigger : {"Victory_No_Gift_Out", "Victory_Gift_Out"})
    animator.triggered(trigger, Clip{leave}.event(gone, [&screen] { screen.starNext(); }));
  // The values are matched to the members of PuzzleNodes by position. Many are nodes, so two in
  // the wrong order would still compile.
  return {play.header,   play.heading,    play.controls,   kept, overlay, victory.medal, victory.emblem,
          victory.prize, victory.rewards, victory.actions, leave};
}
