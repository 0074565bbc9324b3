/*
 * Builds the two race dialogs: an invitation with a countdown and a podium, and a result with the
 * final place. Both set their art in the same framed night sky. The result has two looks on one
 * spot, a large number with laurels and a podium sheet with three medals, and UIPVP_PostEnd gets
 * pointers to both. Each function returns its dialog to the caller.
 */
#include "online/race/UIPVP_PostEnd.h"
#include "online/race/UIPVP_Poster.h"
#include "scene/race/RaceParts.h"

using namespace kit;

namespace raceScene {
namespace {

// `place` counts from 0, so place 0 is labelled "1", is gold and wears the crown. Only 0 to 2 are
// valid; colors.at throws for anything above. The racer is a child of the step, anchored to its
// top, and so stands higher on a taller step.
void podiumStep(Node& stage, int place, float x, float height, int avatar) {
  constexpr std::array colors{palette::gold, Color::hex(0xC5CDE0), Color::hex(0xE8A06A)};
  Image& step =
      shape(stage, colors.at(place), {"step", {x, 30}, {250, height}, anchor::bottom, anchor::bottom}, 26);
  step.lip = 12;
  heading(step.node(), std::to_string(place + 1), {}, {.size = 96, .color = palette::ink});
  Node& racer = picture(step.node(), Sprite{fmt::format("art/avatar/{}", avatar)},
                        {"racer", {0, 96}, {180, 180}, anchor::top})
                    .node();
  if (place == 0) icon(racer, "crown", {.at = {0, 30}, .size = {116, 116}, .anchor = anchor::top});
  // The racers bob at 1.4, 1.7 and 2.0 seconds, so they do not move in unison.
  repeat(racer, bob(racer, 14, 1.4f + 0.3f * static_cast<float>(place)));
}

/// A night sky in a frame, for the art of both posters.
Node& sky(Node& panel, Vec2 size) {
  Image& picture = card(panel, {"sky", {0, -120}, size, anchor::top, anchor::top}, palette::white);
  picture.gradient = Image::Gradient{Color::hex(0x2B2470), Color::hex(0x7B4FD6)};
  // Cuts off the halo and the rays where they reach past the frame.
  picture.node().clips = true;
  return picture.node();
}

}  // namespace

UIPVP_Poster& startPoster(Node& layer) {
  const auto frame = dialog<UIPVP_Poster>(
      layer, {.name = "racePoster", .title = "WEEKEND RACE", .size = {1080, 1400}, .color = palette::orange});
  Node& art = sky(frame.panel, {960, 660});
  halo(art, {.at = {0, 60}, .size = {640, 640}});
  icon(art, "flag", {.at = {350, 210}, .size = {170, 170}}).node().rotation.z = -12;
  Node& mirrored = icon(art, "flag", {.at = {-350, 210}, .size = {170, 170}}).node();
  // The left flag is the right one mirrored: x scale negated, and the opposite turn to match.
  mirrored.scale.x = -1;
  mirrored.rotation.z = 12;
  // Second place stands left, first in the middle and third right, with step heights of 190, 280
  // and 140.
  podiumStep(art, 1, -262, 190, 1);
  podiumStep(art, 0, 0, 280, 0);
  podiumStep(art, 2, 262, 140, 11);
  twinkles(art, {.at = {0, 130}, .size = {860, 340}});

  UIPVP_Poster& poster = frame.dialog;
  poster.Time_CountDown_Text = &countdownPill(frame.panel, {0, -162});
  paragraph(frame.panel,
            "Race 19 rivals until Monday! Every level you win earns brilliance, and every place a prize.",
            {.at = {0, -330}, .size = {900, 190}}, {.size = 48});
  poster.Go_Btn = &button(frame.panel, "GO", {.at = {0, 150}, .anchor = anchor::bottom});
  poster.Close_Btn = &closeButton(frame.panel);
  return poster;
}

UIPVP_PostEnd& resultPoster(Node& layer) {
  const auto frame = dialog<UIPVP_PostEnd>(
      layer, {.name = "raceResult", .title = "RACE OVER", .size = {1080, 1300}, .color = palette::orange});
  UIPVP_PostEnd& poster = frame.dialog;
  Node& art = sky(frame.panel, {960, 720});
  poster.Light_Img = &effect(art, "rays", palette::white, {.at = {0, -40}, .size = {700, 700}});
  // One full turn in 20 seconds at even speed. The end looks the same as the start, so the repeat
  // does not show.
  repeat(poster.Light_Img->node(),
         Clip{}.rotate(poster.Light_Img->node(), {{0, 0}, {20, -360, Ease::Linear}}));
  label(art, "You finished in place", {.at = {0, 290}, .size = {800, 70}}, {.color = palette::white});

  poster.Last_Rank_Text =
      &heading(art, "", {"place", {0, -40}, {300, 260}}, {.size = 250, .color = palette::white});
  // The laurels are a child of the number, so hiding the number hides them too.
  picture(poster.Last_Rank_Text->node(), Sprite{"art/online/laurels"}, {.at = {0, -20}, .size = {760, 520}});

  poster.Top3_Obj = &sheet(art, "podium");
  // All three medals lie on the same spot and none is hidden here. Their index in top3Objs is the
  // place counted from 0, so index 0 reads "1".
  for (std::size_t place = 0; place < medals.size(); ++place) {
    Node& medal = icon(*poster.Top3_Obj, medals.at(place), {.at = {0, 0}, .size = {420, 420}}).node();
    heading(medal, std::to_string(place + 1), {.at = {0, 36}}, {.size = 190});
    // Tied to being shown and not to the dialog's opening, so the medal pops in 0.15 seconds after
    // it appears.
    playOnShow(medal, Clip{}.add(popIn(medal, 0.5f), 0.15f));
    poster.top3Objs.push_back(&medal);
  }
  poster.Title_Text =
      &heading(*poster.Top3_Obj, "ON THE PODIUM!", {.at = {0, -286}, .size = {860, 110}}, {.size = 92});
  // Part of the podium sheet, so the confetti belongs to that look only.
  confetti(*poster.Top3_Obj, {.at = {0, -200}});

  paragraph(frame.panel, "Well raced! Your prize is waiting.", {.at = {0, -290}, .size = {900, 80}});
  poster.Continue_Btn = &button(frame.panel, "CONTINUE", {.at = {0, 160}, .anchor = anchor::bottom});
  return poster;
}

}  // namespace raceScene
