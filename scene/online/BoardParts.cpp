/*
 * Builds the parts that leaderboard screens are put together from. frame goes first: it lays out
 * the trophy, the tabs and the panel, and sets up the opening. The note, the list and the own row
 * are then placed in that panel or in a sheet filling it, measured from its top or bottom edge.
 * List rows and the player's own row both come from rowOn, which keeps their columns in line.
 */
#include "scene/online/BoardParts.h"

#include "online/boards/SelfRankItem.h"

using namespace kit;

namespace boardParts {
namespace {

// Distance from the screen's top to the panel. The tabs end at 702 + 66 = 768, which leaves 32
// between them.
constexpr float panelDepth = 800;
constexpr float rowHeight = 136;
// Space kept free under the list. The own row is 156 high and centred 120 above the panel's
// bottom, so it reaches up to 198.
constexpr float ownRowRoom = 216;

/// As wide as `width`, and from `bottom` above the parent's lower edge to `top` below its upper one.
void spanHeight(Node& node, float width, float bottom, float top) {
  // Both anchors lie at the middle of the width, so the offsets alone set the width, while the
  // height follows the parent's. `top` is given as a positive distance and negated here.
  node.anchorMin = anchor::bottom;
  node.anchorMax = anchor::top;
  node.setOffsets({-width / 2, bottom}, {width / 2, -top});
}

Node& trophy(Node& screen) {
  Node& holder = group(screen, {.name = "trophy", .at = {0, -385}, .anchor = anchor::top});
  halo(holder, {.size = {620, 620}}, palette::gold.withAlpha(0.55f));
  picture(holder, Sprite{"art/online/laurels"}, {.at = {0, -10}, .size = {720, 320}});
  Node& cup = icon(holder, "trophy", {.size = {310, 310}}).node();
  repeat(cup, bob(cup, 8));
  twinkles(holder, {.size = {900, 300}});
  return holder;
}

// The title is drawn twice, in white on the bare button and in the default colour on the "chosen"
// shape. That shape has the button's full size, so while it shows it covers the white title.
Tab tab(Node& strip, std::string name, const std::string& title, float x) {
  constexpr Vec2 size{430, 108};
  const Place caption{.size = size - Vec2{60, 0}};
  Button& button = pressable(strip, {.name = std::move(name), .at = {x, 0}, .size = size});
  heading(*button.face, title, caption, {.size = 56, .color = palette::white, .spacing = 2});
  Node& chosen = shape(*button.face, palette::cream, {.name = "chosen", .size = size}).node();
  heading(chosen, title, caption, {.size = 56, .spacing = 2});
  return {button, chosen};
}

// Works for any item type that has these field names; here RankingItem and SelfRankItem. A column
// moved here moves in both kinds of row.
template <class Item>
Item& rowOn(Node& row, Color textColor) {
  auto& item = row.add<Item>();
  // Lets a column be given by its left edge, though nodes are placed by their centre: the medal at
  // 28 with a width of 116 is centred at 86.
  const auto fromLeft = [](const char* name, float x, Vec2 size) {
    return Place{.name = name, .at = {x + size.x / 2, 0}, .size = size, .anchor = anchor::left};
  };
  item.titleImg = &icon(row, "medal_gold", fromLeft("medal", 28, {116, 116}));
  item.medalTxt = &label(item.titleImg->node(), "", {.at = {0, 7}}, {.size = 54, .color = palette::ink});
  // The place number covers 20 to 152 and the medal 28 to 144, so a row should show one or the
  // other. The medal's own number is its child and goes with it.
  item.rankTxt = &label(row, "", fromLeft("place", 20, {132, 90}), {.size = 56, .color = textColor});
  Node& rim = shape(row, palette::white, fromLeft("rim", 164, {116, 116})).node();
  item.headIconImg = &picture(rim, Sprite{"art/avatar/0"}, {.name = "avatar", .size = {104, 104}});
  item.headIconImg->radius = Image::round;
  // The columns after the avatar run from 306 to 736 for the name, 750 to 976 for the score and
  // 988 to 1054 for its unit, within a row of 1080.
  item.nameTxt =
      &nameLabel(row, fromLeft("name", 306, {430, 90}), {.color = textColor, .align = Align::Left});
  item.scoreTxt =
      &label(row, "", fromLeft("score", 750, {226, 90}), {.color = textColor, .align = Align::Right});
  icon(row, "brilliance", fromLeft("unit", 988, {66, 66}));
  return item;
}

Node& listRow(Node& parent) {
  Node& row = card(parent, {.name = "row", .size = {rowWidth, rowHeight}}).node();
  rowOn<RankingItem>(row, palette::ink);
  return row;
}

}  // namespace

// The Frame returned holds references to nodes of this screen, so it is valid only as long as the
// screen is.
Frame frame(Animator& screen, std::string title, Color skyTop, Color skyBottom) {
  Node& node = screen.node();
  backdrop(node, palette::white).gradient = Image::Gradient{skyTop, skyBottom};
  Node& cup = trophy(node);
  heading(node, std::move(title),
          {.name = "title", .at = {0, -120}, .size = {820, 130}, .anchor = anchor::top},
          {.size = 96, .color = palette::white, .spacing = 4});
  Button& back = glyphButton(node, "back", {.at = {120, -120}, .anchor = anchor::topLeft});

  Node& strip = shape(node, palette::glass,
                      {.name = "tabs", .at = {0, -702}, .size = {884, 132}, .anchor = anchor::top})
                    .node();
  Node& holder = sheet(node, "body");
  Node& slab = panel(holder, {}).node();
  spanHeight(slab, rowWidth + 80, bannerHeight + 40, panelDepth);

  // The end of the opening chooses a page, and would undo a choice made before it.
  const auto takeInput = [&strip, &slab](bool takes) {
    // Returns an action for the clip. It switches the tabs and the panel together; the back button
    // lies outside both and keeps working during the opening.
    return [&strip, &slab, takes] { strip.takesInput = slab.takesInput = takes; };
  };
  Clip opening = fadeIn(node, 0.2f).add(popIn(cup, 0.36f)).add(slideIn(holder, {0, -160}));
  // The second event is tied to the clip's length, so input returns at the end even if the
  // durations above change.
  screen.state("Open", opening.event(0, takeInput(false)).event(opening.length(), takeInput(true)));
  return {back, tab(strip, "allTime", "ALL TIME", -215), tab(strip, "month", "THIS MONTH", 215), slab};
}

Text& scorePill(Node& parent) {
  Node& pill = shape(parent, palette::night.withAlpha(0.85f),
                     {.name = "brilliance", .at = {0, -560}, .size = {400, 92}, .anchor = anchor::top})
                   .node();
  pill.get<Image>()->stroke = {4, palette::gold};
  icon(pill, "brilliance", {.at = {58, 0}, .size = {70, 70}, .anchor = anchor::left});
  return label(pill, "0", {.at = {34, 0}, .size = {270, 80}}, {.size = 58, .color = palette::white});
}

Text& noteLine(Node& parent, std::string text, float depth) {
  return label(parent, std::move(text),
               {.name = "note", .at = {0, -depth}, .size = {rowWidth, 60}, .anchor = anchor::top},
               {.size = 44, .color = palette::muted});
}

// `parent` must be as high as the panel, since the list stretches with it. The fade runs on
// showing, so a caller has only to make the list active.
ListView& rowList(Node& parent, float depth) {
  ListView& rows = hidden(list(parent, {}, 14));
  spanHeight(rows.node(), rowWidth, ownRowRoom, depth);
  rows.addTemplate(RankingItem::templateName, listRow);
  playOnShow(rows.node(), fadeIn(rows.node()));
  return rows;
}

// As wide as the list's rows, so the columns match, but 20 higher and with a gold edge to stand
// out.
SelfRankItem& ownRow(Node& parent) {
  Image& row =
      card(parent,
           {.name = "ownRow", .at = {0, 120}, .size = {rowWidth, rowHeight + 20}, .anchor = anchor::bottom},
           palette::sand);
  row.stroke = {6, palette::gold};
  return rowOn<SelfRankItem>(row.node(), palette::brown);
}

}  // namespace boardParts
