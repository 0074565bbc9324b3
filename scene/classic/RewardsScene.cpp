/*
 * Fills the groups of a puzzle screen with what its victory shows: a title badge on the medal, a
 * gift's amount, a piggy bank and empty places for event buttons. `buildRewards` takes the groups
 * from `buildPuzzle` and stores pointers to the new pieces in `UIGame`, through which they are
 * reached later. The badge and the pig each get an `Animator`, so the trigger names given here
 * have to match those that are fired. Several pieces start hidden and need switching on.
 */
#include "classic/game/UIGame.h"
#include "classic/game/UITitle.h"
#include "foundation/GameMusic.h"
#include "scene/classic/ClassicScene.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"

using namespace kit;

namespace {

// The height shared by the rewards: the bank stands at x 0, the other two places at -390 and 390.
constexpr float rowY = -395;

/// The old badge spins away and the new one takes its place; `peak` says how grandly.
Clip promotion(UITitle& title, Node& badge, Node& sparks, Node& notice, float peak) {
  // At this moment the badge's scale is 0, so its picture can be exchanged unseen. The later keys
  // are counted from here, and the badge is back at rest 0.9 seconds after it.
  constexpr float swap = 0.22f;
  // A badge 250 high with a peak of 1.35 grows 43.75 at each end, so raising its middle by 43.75
  // keeps the lower edge where it was.
  const Vec2 lift{0, (peak - 1) * badge.sizeDelta.y / 2};  // It grows upwards, clear of the number.
  return Clip{}
      .hide(0, sparks)
      .event(0, [] { playSound(GameMusic::TITLE_OUT); })
      .slide(badge,
             {{swap, {0, 0}}, {swap + 0.3f, lift, Ease::OutBack}, {swap + 0.7f, lift}, {swap + 0.9f, {0, 0}}})
      .show(swap, notice)
      .add(popIn(notice), swap)
      .scale(badge, {{0, 1},
                     {swap, 0, Ease::InBack},
                     {swap + 0.3f, peak, Ease::OutBack},
                     {swap + 0.7f, peak},
                     {swap + 0.9f, 1}})
      .rotate(badge, {{0, 0}, {swap, -40, Ease::InQuad}, {swap + 0.3f, 0, Ease::OutBack}})
      .event(swap, [&title] { title.changeReloadTitleName(); })
      .event(swap, [&title] { title.music_title_in(); })
      .show(swap, sparks);
}

// The badge copies the emblem's position, so the emblem must be in place before this runs. Both
// stay switched on, and the clips choose between them by alpha.
void buildTitleBadge(UIGame& game, const PuzzleNodes& nodes) {
  Node& holder = group(nodes.medal, {.name = "badge", .at = nodes.emblem.anchoredPosition + Vec2{0, 10}});
  auto& title = holder.add<UITitle>();
  title.uIGame = &game;
  title.colorParticale = &hidden(sparkBurst(holder, {}));
  Node& sparks = title.colorParticale->node();
  game.btnUIAcademicTitle = &pressable(holder, {.name = "titles", .size = {250, 250}});
  game.academicBkg = &picture(*game.btnUIAcademicTitle->face, Sprite{"art/title/0"}, {.size = {250, 250}});

  Node& badge = game.btnUIAcademicTitle->node();
  // The parent is hidden and later popped in, so that the whole ribbon comes and goes and not just
  // the piece that `ribbon` returns.
  Node& notice = hidden(
      *ribbon(holder, "NEW TITLE!", {.name = "newTitle", .at = {0, -430}, .size = {460, 110}}, palette::pink)
           .node()
           .parent());
  // The two alphas add up to 1, and a single key at 0 makes it a jump, not a fade. Each trigger
  // below starts with this, so it doesn't depend on which one ran before.
  const auto showing = [&](float alpha) {
    return Clip{}.alpha(badge, {{0, alpha}}).alpha(nodes.emblem, {{0, 1 - alpha}});
  };
  Animator& animator = holder.add<Animator>();
  // The screen starts with the gem visible. This also clears away sparks and ribbon left on by a
  // promotion.
  animator.triggered("Close", showing(0).hide(0, sparks).hide(0, notice)).initial();
  animator.triggered("Normal", showing(1).scale(badge, {{0, 1}}));
  // There is no old badge to spin away, so the two calls that `promotion` makes at its swap come
  // at 0 here.
  animator.triggered("firstShow", showing(1)
                                      .event(0, [&title] { title.changeReloadTitleName(); })
                                      .event(0, [&title] { title.music_title_in(); })
                                      .add(popIn(badge, 0.5f))
                                      .show(0.05f, sparks));
  // "Out1" and "Out" differ only in their peak.
  animator.triggered("Out1", showing(1).add(promotion(title, badge, sparks, notice, 1.35f)));
  animator.triggered("Out", showing(1).add(promotion(title, badge, sparks, notice, 1.7f)));
  game.uititleAni = &animator;
}

// `prize` must already contain a node named "content", since the result of `find` is used at once.
void buildGiftAmount(UIGame& game, Node& prize) {
  Node& tag = row(*prize.find("content"), {.name = "amount", .at = {300, -70}}, 6);
  game.GoftBox_mIcon = &icon(tag, "coin", {.size = {84, 84}}).node();
  game.GiftBox_Text =
      &heading(tag, "", {.size = {170, 110}}, {.size = 96, .color = palette::white, .align = Align::Left});
  game.GiftBox_Text->outline = {6, palette::night};
  game.giftIcon = {iconSprite("coins"), iconSprite("hint"), iconSprite("hammer"), iconSprite("rocket"),
                   iconSprite("bee")};
}

void buildPiggyCoins(UIGame& game) {
  Node& bank = *game.piggyObj;
  // Both points are measured from the bank's middle. They are bare nodes without pictures, so a
  // path moves along with the bank.
  const auto path = [&bank](Vec2 control, Vec2 end) {
    return UIGame::CoinPath{&group(bank, {.name = "control", .at = control}),
                            &group(bank, {.name = "end", .at = end})};
  };
  game.pathIntoPig = path({-120, 200}, {0, 60});
  game.pathsOffPig = {path({-70, 190}, {-170, -40}), path({80, 200}, {180, -40})};
  game.PigCoinContent = &hidden(group(bank, {.name = "coins", .at = {-230, -10}}));
  playOnShow(*game.PigCoinContent, fadeIn(*game.PigCoinContent, 0.12f));
  // The reference to the pointer makes the assignment land in `PigGold` itself. The coins all
  // start at the same spot.
  for (Image*& coin : game.PigGold) coin = &icon(*game.PigCoinContent, "coin", {.size = {90, 90}});
}

void buildPiggyBank(UIGame& game, Node& parent) {
  game.piggyObj = &hidden(group(parent, {.name = "piggy", .at = {0, rowY}}));
  game.btnPiggBank = &pressable(*game.piggyObj, {.name = "bank", .size = {190, 190}});
  Node& face = *game.btnPiggBank->face;
  game.piggyImage = &icon(face, "piggy", {.name = "pig", .size = {200, 200}});
  game.pigs = piggySprites();
  Node& pill =
      shape(face, palette::night.withAlpha(0.9f), {.name = "amount", .at = {0, -112}, .size = {210, 62}})
          .node();
  game.PiggyCoinObj = &icon(pill, "coin", {.at = {33, 0}, .size = {50, 50}, .anchor = anchor::left}).node();
  game.PigMoney = &label(pill, "", {.size = {190, 56}}, {.size = 42, .color = palette::white});
  // Needs `piggyObj`, which is the parent of the paths and coins.
  buildPiggyCoins(game);

  Node& pig = game.piggyImage->node();
  // The resting pose, which undoes a tilt from "pigHalt" or a size left by an interrupted "pigBig"
  // or "pigFull".
  const Clip upright = Clip{}.rotate(pig, {{0, 0}}).scale(pig, {{0, 1}});
  game.PigAni = &game.piggyObj->add<Animator>();
  game.PigAni->triggered("pigNormal", upright).initial();
  game.PigAni->triggered("pigBig", Clip{}.squash(pig, {{0, {1.2f, 1.08f}}, {0.14f, {1, 1}}}));
  // Plays once and passes on to "pigHalt", which then loops until another trigger.
  game.PigAni->triggered("pigFull", pulse(pig, 1.3f, 0.5f)).then("pigHalt");
  game.PigAni->triggered("pigHalt", wiggle(pig, 1.8f)).loop();
}

void buildEventPlaces(UIGame& game, const PuzzleNodes& nodes) {
  const Place eventButton{.name = "eventButton", .at = {390, rowY}, .size = {190, 190}};
  group(nodes.rewards, {.name = "victoryPupa", .at = {-390, rowY}, .size = {190, 190}});
  group(nodes.rewards, eventButton);
  // Shares the button's middle and reaches 45 units beyond it on each side. The hit area lets this
  // otherwise empty group take presses.
  game.activityBtnMask =
      &group(nodes.rewards, {.name = "eventMask", .at = eventButton.at, .size = {280, 280}});
  game.activityBtnMask->add<engine::HitArea>();
  group(nodes.actions, {.name = "quoteEntry", .at = {0, -890}, .size = {480, 128}});
}

}  // namespace

void buildRewards(UIGame& game, const PuzzleNodes& nodes) {
  buildTitleBadge(game, nodes);
  buildGiftAmount(game, nodes.prize);
  buildPiggyBank(game, nodes.rewards);
  buildEventPlaces(game, nodes);
  // These two use the header's columns, at x 105 and 257, but belong to `rewards`, because the
  // header leaves at the win.
  game.btnDictionary2 = &iconButton(nodes.rewards, "book", puzzle::inHeader(0, "answers"));
  game.btnGameRank = &hidden(iconButton(nodes.rewards, "trophy", puzzle::inHeader(1, "ranks")));
  game.hideParticale = {
      &twinkles(*nodes.medal.parent(), {.at = nodes.medal.anchoredPosition, .size = {1000, 800}}).node()};
}
