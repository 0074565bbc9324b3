/*
 * Builds the gift dialogs and connects their widgets to the classes that run them. For the daily
 * gift a table of nodes is filled first; then one clip sets it to its closed state and one per box
 * opens that box, on an animator apart from the dialog's. The calendar gets its data and a
 * function that makes a row, not the rows. The two one-time gifts share a template that returns
 * the dialog and a tray for the goods. buildGifts picks the layers and hands the dialogs except
 * the calendar to the control.
 */
#include "meta/Amount.h"
#include "meta/gifts/UIDailyGift.h"
#include "meta/gifts/UIDailyRewards.h"
#include "meta/gifts/UIGiftNewhand.h"
#include "meta/gifts/UIProtect.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

/// The parts of the daily gift that its clips move.
struct GiftTable {
  // The clips move the button's node and leave its face to the press effect. The closed and open
  // pictures both lie on that face, and one replaces the other.
  struct Box {
    Node& node;
    Node& closed;
    Node& open;
  };
  std::vector<Box> boxes;
  Node& invitation;
  Node& prize;
  Node& collect;
};

constexpr float boxSpacing = 330;
constexpr float boxY = -20;

GiftTable::Box giftBox(UIDailyRewards& daily, Node& parent, int index) {
  constexpr Vec2 size{310, 310};
  // The row is centred on index 1: three boxes stand at -330, 0 and 330, with 20 units between
  // them.
  const float x = static_cast<float>(index - 1) * boxSpacing;
  Button& box = pressable(parent, {fmt::format("box{}", index + 1), {x, boxY}, size});
  box.onClick.add([&daily, index] { daily.btnOpenGiftClick(index); });
  Node& closed = picture(*box.face, goodsSprite(fmt::format("box_{}", index)), {.size = size}).node();
  // Each box starts 0.4 seconds after the one before. The third ends at 0.8 + 1.6 = 2.4, still
  // within the loop of 2.6, and the equal length keeps the boxes in step.
  repeat(closed, Clip{}.add(wiggle(closed, 1.6f), 0.4f * static_cast<float>(index)).lasting(2.6f));
  Node& open = picture(*box.face, goodsSprite(fmt::format("box_{}_open", index)), {.size = size}).node();
  return {box.node(), closed, hidden(open)};
}

// Undoes what opening leaves changed, so a new effect there may need its reset here too. The keys
// all lie at time 0 and take effect at once. Rotation has none, since opening brings it back to 0
// itself.
Clip allClosed(const GiftTable& table) {
  Clip clip;
  for (const auto& box : table.boxes)
    clip.show(0, box.closed)
        .hide(0, box.open)
        .alpha(box.node, {{0, 1}})
        .slide(box.node, {{0, {0, 0}}})
        .scale(box.node, {{0, 1}});
  return clip.alpha(table.invitation, {{0, 1}}).hide(0, table.prize).alpha(table.collect, {{0, 0}});
}

Clip opening(UIDailyRewards& daily, const GiftTable& table, const GiftTable::Box& chosen) {
  constexpr float pop = 0.85f;
  Clip clip;
  // Boxes are compared by address, so chosen must be an element of table.boxes and not a copy.
  for (const auto& box : table.boxes)
    if (&box != &chosen) clip.add(fadeOut(box.node));
  // Slides are relative to the box's own place: the left box at -330 moves by 330 and ends at x =
  // 0, y = -170.
  const Vec2 toCentre{-chosen.node.anchoredPosition.x, -150};
  // The box travels until 0.4, shakes until 0.8 and is swapped for the open one at 0.85, together
  // with the sound and the prize. The button starts to fade in at 1.05.
  return clip.add(fadeOut(table.invitation))
      .slide(chosen.node, {{0, {0, 0}}, {0.4f, toCentre, Ease::OutCubic}})
      .scale(chosen.node, {{0, 1}, {0.4f, 1.2f}, {0.75f, 0.95f}, {pop + 0.2f, 1.1f, Ease::OutBack}})
      .rotate(chosen.node, {{0.4f, 0}, {0.5f, 8}, {0.6f, -8}, {0.7f, 8}, {0.8f, 0}})
      .event(pop, [&daily] { daily.GiftBoxOpenSoundEvent(); })
      .hide(pop, chosen.closed)
      .show(pop, chosen.open)
      .show(pop, table.prize)
      .add(popIn(table.prize, 0.4f), pop)
      .add(fadeIn(table.collect), pop + 0.2f);
}

Node& dailyPrize(UIDailyRewards& daily, Node& parent) {
  Node& node = hidden(group(parent, {.name = "reward", .at = {0, 270}}));
  halo(node, {.size = {560, 560}});
  daily.dailyIcon = &icon(node, "coin", {.size = {250, 250}});
  // The list carries no names; its order alone tells the sprites apart.
  daily.imgGroup = {iconSprite("hint"), iconSprite("hammer"), iconSprite("coin")};
  const auto amount = [&node](std::string name) {
    // Both amounts lie at the same spot and would overprint each other if shown together.
    return &heading(node, "", {.name = std::move(name), .at = {0, -190}}, {.size = 100});
  };
  daily.coinStateText = amount("coinAmount");
  daily.promoteStateText = amount("boosterAmount");
  daily.coinState = &daily.coinStateText->node();
  daily.promoteState = &daily.promoteStateText->node();
  // The node starts hidden, so the burst comes when opening shows it.
  sparkBurst(node, {.size = {100, 100}});
  return node;
}

UIDailyRewards& buildDailyRewards(Node& layer) {
  auto [daily, panel, title] = dialog<UIDailyRewards>(
      layer, {.name = "dailyRewards", .title = "DAILY GIFT", .size = {1120, 1200}, .color = palette::orange});
  Node& stage = sheet(panel, "table");
  Node& invitation = sheet(stage, "invitation");
  heading(invitation, "Pick a box!", {.at = {0, 350}}, {.size = 100});
  card(invitation, {.at = {0, boxY}, .size = {1040, 420}}, palette::sand);
  paragraph(invitation, "A new surprise every day.", {.at = {0, -380}, .size = {900, 140}},
            {.color = palette::muted});

  Node& collect = group(stage, {.name = "footer", .at = {0, -460}});
  daily.btnGiftReward = &button(collect, "COLLECT", {});
  // The prize is built before the boxes and so lies behind the one that opens.
  GiftTable table{{}, invitation, dailyPrize(daily, stage), collect};
  for (int index = 0; index < UIDailyRewards::boxCount; ++index)
    table.boxes.push_back(giftBox(daily, stage, index));

  daily.boxAni = &stage.add<Animator>();
  daily.boxAni->triggered("Idle", allClosed(table)).initial();
  // The clips wait until all boxes are in the table: each clip fades the others, and a growing
  // vector may move its elements. Names count from 1, so index 0 answers to "Gift1".
  for (int number = 1; const auto& box : table.boxes)
    daily.boxAni->triggered(fmt::format("Gift{}", number++), opening(daily, table, box));
  daily.boxAni->triggered("Collect", pulse(table.prize, 1.15f, 0.5f));
  return daily;
}

UIDiailyItem& calendarRow(Node& parent) {
  Image& field = card(parent, {.name = "day", .size = {940, 160}});
  Node& node = field.node();
  auto& row = node.add<UIDiailyItem>();
  row.itemBkg = &field;
  // Positions count from the centre of a row 940 wide. The columns only just clear each other, as
  // the text from -305 to -15 and the coin from 1 to 91, so widening one means moving the next.
  Node& disc = shape(node, palette::violet, {.at = {-385, 0}, .size = {112, 112}}).node();
  row.dayText = &heading(disc, "", {}, {.size = 60, .color = palette::white});
  row.information =
      &label(node, "", {.at = {-160, 0}, .size = {290, 70}}, {.size = 46, .align = Align::Left});
  row.leftBkg = &icon(node, "coin", {.at = {46, 0}, .size = {90, 90}});
  row.leftText = &label(node, "", {.at = {170, 0}, .size = {120, 70}});
  row.rightBkg = &icon(node, "hint", {.at = {300, 0}, .size = {90, 90}});
  row.rightText = &label(node, "", {.at = {395, 0}, .size = {90, 70}});
  return row;
}

void buildCalendar(Node& layer) {
  auto [calendar, panel, title] =
      dialog<UIDailyGift>(layer, {.name = "giftCalendar", .title = "CALENDAR", .size = {1060, 1560}});
  calendar.ItemConten = scrollView(panel, {.at = {0, -40}, .size = {1000, 1400}}).content;
  // fitHeight supplies the height that scrollView leaves open; 28 rows of 160 with gaps of 20 come
  // to 5020 units.
  calendar.ItemConten->add<LayoutGroup>(
      LayoutGroup::Options{.columns = 1, .spacing = {0, 20}, .fitHeight = true});
  calendar.dailyItem = calendarRow;
  for (int day = 1; day <= 28; ++day) {
    const bool endsWeek = day % 7 == 0;
    calendar.days.push_back({endsWeek ? "Weekly gift" : "Daily gift",
                             endsWeek ? palette::sand : palette::lilac, iconSprite("coin"),
                             amountText(endsWeek ? 200 : 60), iconSprite(endsWeek ? "rocket" : "hint"),
                             amountText(1)});
  }
}

/// A one-time gift: a few words, a card for its goods, and a button.
template <class T>
std::pair<T&, Node&> giftDialog(Node& layer, std::string name, std::string title, std::string text, int box) {
  const auto made = dialog<T>(
      layer,
      {.name = std::move(name), .title = std::move(title), .size = {1060, 1320}, .color = palette::orange});
  prize(made.panel, goodsSprite(fmt::format("box_{}_open", box)), {0, 335}, 340);
  paragraph(made.panel, std::move(text), {.at = {0, 50}, .size = {900, 150}});
  made.dialog.btnCollect = &button(made.panel, "COLLECT", {.at = {0, -520}});
  return {made.dialog, card(made.panel, {.at = {0, -220}, .size = {760, 310}}, palette::sand).node()};
}

UIGiftNewhand& buildNewPlayerGift(Node& layer) {
  auto [gift, tray] =
      giftDialog<UIGiftNewhand>(layer, "newPlayerGift", "A GIFT FOR YOU",
                                "You are off to a great start. Here is a little help for the road!", 1);
  const Tag coins =
      reward(tray, "coins", amountText(200), {.at = {-170, 0}, .size = {280, 260}}, palette::brown);
  // Depends on the name "icon" that reward gives its picture.
  gift.coincBkg = coins.node.find("icon")->get<Image>();
  reward(tray, "hint", amountText(5), {.at = {170, 0}, .size = {280, 260}}, palette::brown);
  return gift;
}

UIProtect& buildLowCoinGift(Node& layer) {
  auto [gift, tray] = giftDialog<UIProtect>(layer, "lowCoinGift", "FREE HINTS",
                                            "Running low on coins? These hints are on us.", 0);
  reward(tray, "hint", amountText(UIProtect::hints), {.size = {280, 260}}, palette::brown);
  return gift;
}

}  // namespace

void buildGifts(const Stage& stage, UIControl& control) {
  // The daily gift does not raise the top bar, and its coins need a counter to fly to: it lies behind it.
  control.uIDailyRewards = &buildDailyRewards(stage.layer(Layer::Shop));
  // Index 0 is the back of the layer, whatever was added to it before.
  control.uIDailyRewards->node().setSiblingIndex(0);

  Node& layer = stage.layer(Layer::Gifts);
  control.uIGiftNewhand = &buildNewPlayerGift(layer);
  control.uIProtect = &buildLowCoinGift(layer);
  buildCalendar(layer);
}
