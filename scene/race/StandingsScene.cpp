/*
 * Builds the standings dialog: a scrolling list with one row for each racer, a countdown, and a
 * bubble that shows what a box holds. Rows, medal sprites, box sprites and bubble contents go into
 * lists on UIPVP_Rank whose order carries meaning, as the index is the place or the kind of box.
 * All texts and pictures that depend on the race are left empty here.
 */
#include "meta/Amount.h"
#include "online/race/RaceReward.h"
#include "online/race/SpellOutRobotManager.h"
#include "online/race/UIPVP_Rank.h"
#include "online/race/UIPVP_RankItem.h"
#include "scene/race/RaceParts.h"

using namespace kit;

namespace raceScene {
namespace {

constexpr Vec2 rowSize{1040, 156};
// The opponents and the player.
constexpr int racers = SpellOutRobotManager::opponentCount + 1;

void addPrizes(UIPVP_RankItem& item) {
  constexpr Vec2 at{-92, 0};
  // The gift and the coins below share the same spot at the right end of the row, so a row has
  // room for only one of them at a time. The tap area is its own square of `smallestTapTarget`,
  // whatever the size of the picture in it.
  item.giftBtn = &group(item.node(), {"gift", at, Vec2{smallestTapTarget}, anchor::right});
  item.giftBtn->add<engine::HitArea>();
  item.giftBoxIcon = &picture(*item.giftBtn, {}, {.size = {124, 124}});
  item.giftAnim = &item.giftBtn->add<Animator>();
  item.giftAnim->triggered("In", pulse(item.giftBoxIcon->node(), 1.25f, 0.25f));

  const Tag coins = reward(item.node(), "coin", "", {"coins", at, {130, 134}, anchor::right}, palette::white);
  coins.text.fontSize = 38;
  item.coinObj = &coins.node;
  item.coinText = &coins.text;
}

// Every row is built at the top of the content; `place` only goes into the node's name.
UIPVP_RankItem& racerRow(Node& content, int place) {
  Image& body =
      shape(content, palette::white, {fmt::format("row{}", place), {0, 0}, rowSize, anchor::top}, 40);
  body.lip = 8;
  Node& row = body.node();
  auto& item = row.add<UIPVP_RankItem>();
  item.bgShape = &body;

  // The medal with its number and the plain number for the other places sit on the same spot, 80
  // from the left edge.
  item.titleIcon = &picture(row, {}, {"medal", {80, -4}, {128, 128}, anchor::left});
  item.medalText = &heading(item.titleIcon->node(), "", {.at = {0, 11}}, {.size = 58, .color = palette::ink});
  item.indexText =
      &heading(row, "", {"place", {80, 0}, {110, 100}, anchor::left}, {.size = 68, .color = palette::white});

  // The rim is 128 wide and the avatar over it 118, which leaves a ring of 5 all round.
  shape(row, palette::white, {"rim", {226, 0}, {128, 128}, anchor::left});
  item.avatarIcon = &picture(row, {}, {"avatar", {226, 0}, {118, 118}, anchor::left});
  // The left pivot makes 312 the start of the name, which may run on to 598 whatever its length.
  item.nameText = &nameLabel(row, {"name", {312, 0}, {286, 90}, anchor::left, anchor::left},
                             {.size = 50, .color = palette::white, .align = Align::Left});

  Node& score =
      shape(row, palette::night.withAlpha(0.35f), {"score", {-282, 0}, {220, 76}, anchor::right}).node();
  icon(score, "brilliance", {.at = {16, 0}, .size = {78, 78}, .anchor = anchor::left});
  item.scoreText =
      &label(score, "", {.at = {24, 0}, .size = {150, 64}}, {.size = 46, .color = palette::white});
  addPrizes(item);
  return item;
}

/// A bubble that hangs from its node, to the left, with one row of prizes for each kind of box.
void addTooltip(UIPVP_Rank& screen) {
  // It belongs to the scrolled content, so it moves along with the rows.
  Node& tip = hidden(group(*screen.scrollRect->content, {.name = "prizes"}));
  // A square turned by 45 degrees makes the arrow. Half its diagonal is about 40, so its point
  // reaches y = 10, some 32 above the top edge of the bubble at -22.
  shape(tip, palette::ink, {.at = {0, -30}, .size = {56, 56}}, 8).node().rotation.z = 45;
  for (int kind = 0; kind < RaceReward::boxKinds; ++kind) {
    // The top right corner is the fixed point, so a bubble with more prizes grows to the left and
    // downwards.
    Node& form = group(tip, {.name = fmt::format("box{}", kind), .at = {84, -22}, .pivot = anchor::topRight});
    form.add<LayoutGroup>(
        LayoutGroup::Options{.padding = {26, 26, 26, 20}, .fitWidth = true, .fitHeight = true});
    auto& bubble = form.add<Image>();
    bubble.color = palette::ink;
    bubble.radius = 36;
    // The kind of box doubles as the finishing place: box 0 shows the prize for place 0.
    const Goods prize = RaceReward::forPlace(kind);
    const std::pair<const char*, int> amounts[] = {{"coin", prize.coins},
                                                   {"rocket", prize.rockets},
                                                   {"hammer", prize.hammers},
                                                   {"hint", prize.hints},
                                                   {"bee", prize.bees}};
    // Prizes with an amount of zero are left out. With coins and one rocket, for instance, the row
    // has two items and the bubble shrinks to fit them.
    for (const auto& [name, amount] : amounts)
      if (amount > 0) reward(form, name, amountText(amount), {.size = {150, 170}}, palette::white);
    // Pushed in order of kind, so that an index into `giftForms` means the same box as in
    // `giftBoxIcons`.
    screen.giftForms.push_back(&form);
  }
  playOnShow(tip, popIn(tip, 0.2f));
  screen.Gift_Form_Obj = &tip;
}

}  // namespace

UIPVP_Rank& standings(Node& layer) {
  const auto frame = dialog<UIPVP_Rank>(layer, {.name = "raceStandings",
                                                .title = "WEEKEND RACE",
                                                .size = {1140, 1780},
                                                .at = {0, -50},
                                                .color = palette::orange});
  UIPVP_Rank& screen = frame.dialog;
  screen.touchbase = &screen.node().add<TouchBase>();
  screen.Exit_Btn = &closeButton(frame.panel);
  screen.Time_CountDown_Text = &countdownPill(frame.panel, {0, -166}, anchor::top);
  label(frame.panel, "Win levels to earn brilliance and climb!",
        {.at = {0, -256}, .size = {1000, 60}, .anchor = anchor::top}, {.size = 44, .color = palette::muted});

  screen.scrollRect = &scrollView(
      frame.panel, {.at = {0, 36}, .size = {1080, 1444}, .anchor = anchor::bottom, .pivot = anchor::bottom});
  // Positions run downwards from the top as negative numbers, hence the minus. With the last row
  // at -1500, for example, the content would be 1600 tall.
  screen.scrollRect->content->sizeDelta.y = 100 - UIPVP_Rank::itemPositionY(racers - 1);
  // Rows are pushed in order of place, the first one at index 0.
  for (int place = 0; place < racers; ++place)
    screen.rankItems.push_back(&racerRow(*screen.scrollRect->content, place));
  for (const char* medal : medals) screen.titleIcons.push_back(iconSprite(medal));
  screen.giftBoxIcons = boxSprites("gift");
  // Comes after the scroll view, whose content it needs, and after the rows, so that the bubble
  // lies over them.
  addTooltip(screen);
  return screen;
}

}  // namespace raceScene
