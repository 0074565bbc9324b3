/*
 * Builds the level map screen around a list of chapter rows. buildLevelMap registers chapterRow as
 * the row template instead of making rows itself. Each row is made at its fullest, with its
 * section tiles, level buttons and letter slots present and their texts empty, ready to be filled
 * for a chapter. The level buttons sit in a clipped sheet whose height follows the row's, so
 * expanding a row is what uncovers them.
 */
#include "meta/levelmap/ChangeItemHeightDemoScript.h"
#include "meta/levelmap/ListItem10.h"
#include "meta/levelmap/ListItem8.h"
#include "meta/levelmap/ListItem9.h"
#include "meta/levelmap/UILevel.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"
#include "shell/catalogue/LevelMap.h"

using namespace kit;

namespace {

constexpr float rowWidth = 1220;
constexpr float rowGap = 40;
constexpr float levelsTop = 640;
// Buttons are made up front for each row, so a section with more levels than this would have none
// for the rest.
constexpr int mostLevels = 20;
constexpr int mostLetters = 8;
constexpr float letterScale = 0.88f;
constexpr float numberScale = 2;
constexpr float headerHeight = 210;

// Puts a ListItem9 on the tile's own button node and links it back to its row through ListPar.
ListItem9& sectionTile(ListItem8& row, Node& parent, int index) {
  constexpr Vec2 size{212, 400};
  const Place photo{.at = {0, 50}, .size = {size.x, 300}};
  Button& press = pressable(parent, {.name = fmt::format("section{}", index + 1), .size = size});
  Node& face = *press.face;
  auto& tile = press.node().add<ListItem9>();
  tile.btnClick = &press;
  tile.ListPar = &row;

  // Added before the photo, so it lies behind it. Being 20 larger than the tile, it shows 10 on
  // each side.
  Image& chosen =
      shape(face, palette::night.withAlpha(0.35f), {.name = "chosen", .size = size + Vec2{20, 20}}, 42);
  chosen.stroke = {8, palette::gold};
  tile.chooseState = &chosen.node();
  // A child of the frame, so the arrow appears and vanishes with chooseState.
  Node& arrow =
      shape(chosen.node(), palette::gold, {.at = {0, -4}, .size = {52, 52}, .anchor = anchor::bottom}).node();
  glyph(arrow, "down", palette::brown, {.size = {32, 32}});

  // Covers the upper 300 of the tile's 400 (from -100 to 200 around its centre) and leaves the
  // lowest 100 for the name.
  tile.Bg = &shape(face, palette::white, photo.orElse("thumbnail", {}), 32);
  tile.Bg->fit = Image::Fit::Cover;
  tile.Bg->stroke = {5, Color::white(0.9f)};
  // The veil goes in after the photo and before the name, so it dims the picture while the name
  // stays on top.
  tile.lockStae = &shape(face, palette::night.withAlpha(0.28f), {.name = "locked", .size = size}, 32).node();
  glyph(*tile.lockStae, "lock", Color::white(0.7f), {.size = {92, 92}});
  tile.TitleName = &paragraph(face, "", {.name = "name", .at = {0, -144}, .size = {size.x - 16, 78}},
                              {.size = 34, .color = palette::white, .font = Font::Display});
  tile.TitleName->lineSpacing = 0.85f;
  return tile;
}

ListItem10& levelButton(Node& parent, int index) {
  const int row = index / UILevel::levelsPerLine;
  // The 1.5 centres four columns, so it has to change along with levelsPerLine. With four per
  // line, index 5 is row 1, column 1: cell {-0.5, 1.5}, hence x = -140 and y = -1.5 * lineHeight -
  // 14.
  const Vec2 cell{static_cast<float>(index % UILevel::levelsPerLine) - 1.5f, static_cast<float>(row) + 0.5f};
  const Place wheel{.at = {0, 18}, .size = {204, 204}};
  Button& press = pressable(
      parent, {"level", {cell.x * 280, -cell.y * UILevel::lineHeight - 14}, {220, 240}, anchor::top});
  Node& face = *press.face;
  auto& level = press.node().add<ListItem10>();
  level.btnClick = &press;

  Node& ring = hidden(shape(face, palette::gold, {"ring", wheel.at, {228, 228}}).node());
  // This locked wheel lies under levelContent at the same place. Hiding levelContent is enough to
  // reveal it, so no pointer to it is kept.
  glyph(shape(face, palette::night.withAlpha(0.3f), wheel).node(), "lock", Color::white(0.55f),
        {.size = {76, 76}});
  level.levelContent = &shape(face, palette::cream, wheel.orElse("wheel", {})).node();
  // Drawn a little smaller, so that the widest letters stay clear of the rim.
  level.levelContent->sizeDelta /= letterScale;
  // Size and scale cancel out: 204 / 0.88 is about 232, which drawn at 0.88 is 204 again. Only the
  // letters inside end up smaller.
  level.levelContent->setScale(letterScale);
  for (int j = 0; j < mostLetters; ++j)
    level.levelLetter.push_back(&wheelLetter(*level.levelContent, "", {}));
  Image& plate = shape(face, palette::night, {.name = "plate", .at = {0, -96}, .size = {144, 52}});
  // The button picks a tiny font for a wheel of many letters. Enlarged, every number shrinks to fit alike.
  level.levelNameText = &label(plate.node(), "", {.name = "number", .size = Vec2{124, 46} / numberScale},
                               {.color = palette::white});
  level.levelNameText->node().setScale(numberScale);

  level.animator = &press.node().add<Animator>();
  // Resets both things that "shine" changes, the ring and the plate's colour. Anything added to
  // one clip needs its counterpart in the other, or a button that is used again keeps the old
  // look.
  level.animator->triggered("normal", Clip{}.hide(0, ring).color(plate, {{0, palette::night}})).initial();
  level.animator->triggered("shine", pulse(ring).show(0, ring).color(plate, {{0, palette::green}})).loop();
  return level;
}

// Needs row.masterList to be set, since everything here is built under it.
void buildChapter(ListItem8& row) {
  Node& content = *row.masterList;
  // With the pivot on the left, a line starts 56 from the row's edge and y gives its middle.
  const auto line = [](float y, float height) {
    return Place{{}, {56, y}, {900, height}, anchor::topLeft, anchor::left};
  };
  row.mNameText = &heading(content, "", line(-76, 100),
                           {.size = 84, .color = palette::white, .align = Align::Left, .spacing = 2});
  row.mDescText =
      &label(content, "", line(-150, 60), {.size = 44, .color = Color::white(0.9f), .align = Align::Left});
  row.CompleteGold =
      &icon(content, "medal_gold", {"complete", {-110, -104}, {150, 150}, anchor::topRight}).node();

  Node& tiles = kit::row(content, {.name = "sections", .at = {0, -410}, .anchor = anchor::top}, 22);
  for (int index = 0; index < LevelMap::sectionSlots; ++index)
    row.listItem9s.push_back(&sectionTile(row, tiles, index));

  // As high as the row is expanded, so it shows only the section's own levels.
  Node& levels = sheet(content, "levels");
  // The offsets leave a height of row height minus collapsedHeight: zero for a collapsed row, 500
  // for a row expanded by 500. The upper edge stays levelsTop below the row's top.
  levels.setOffsets({0, UILevel::collapsedHeight - levelsTop}, {0, -levelsTop});
  // Without clipping, the buttons would show below a collapsed row, as their positions do not
  // depend on the sheet's height.
  levels.clips = true;
  for (int index = 0; index < mostLevels; ++index) row.listItem10s.push_back(&levelButton(levels, index));
}

Node& masterLock(Node& parent) {
  Node& node = sheet(parent, "masterLock");
  icon(node, "lock", {.at = {0, 160}, .size = {240, 240}});
  heading(node, "MASTER LEVELS", {.at = {0, -50}}, {.size = 96, .color = palette::white, .spacing = 3});
  label(node, fmt::format("Win level {} to open them", UILevel::masterLevel), {.at = {0, -160}},
        {.color = palette::white});
  return node;
}

Node& chapterRow(Node& parent) {
  // The pivot at the top keeps the upper edge in place when the height changes, so the row grows
  // downwards.
  Node& node = group(parent, {.size = {rowWidth, UILevel::collapsedHeight}, .pivot = anchor::top});
  auto& row = node.add<ListItem8>();
  row.mBackImage = &shape(node, palette::white, {.name = "card"}, 56);
  row.mBackImage->node().stretch();
  // The card ends 40 above the row's lower edge. The gap between chapters is thus part of each
  // row's height.
  row.mBackImage->node().setOffsets({0, rowGap}, {0, 0});
  row.mBackImage->stroke = {4, Color::white(0.3f)};
  // Must come before buildChapter, which reads it. The lock sheet added afterwards covers the same
  // area, so the two are meant to be shown in turn.
  row.masterList = &sheet(node, "chapter");
  buildChapter(row);
  row.masterLock = &masterLock(node);
  return node;
}

Node& listHeading(Node& parent) {
  Node& node = hidden(group(parent, {.name = "heading", .anchor = anchor::top}));
  label(node, "Your journey begins here", {.at = {0, 62}},
        {.size = 48, .color = Color::white(0.8f), .spacing = 2});
  return node;
}

}  // namespace

void buildLevelMap(const Stage& stage, UIControl& control) {
  auto& map = screen<UILevel>(stage.layer(Layer::LevelMap), "levelMap");
  Node& node = map.node();
  backdrop(node, palette::white).gradient = Image::Gradient{Color::hex(0x2E2877), palette::night};
  map.btnClose = &glyphButton(node, "back", {"close", {110, -115}, {132, 132}, anchor::topLeft});
  heading(node, "LEVELS", {.at = {0, -115}, .anchor = anchor::top},
          {.size = 96, .color = palette::white, .spacing = 4});

  map.listView = &list(node, {.name = "chapters"});
  Node& view = map.listView->node();
  view.stretch();
  // Keeps the list clear of the title bar above and of a strip of bannerHeight below.
  view.setOffsets({0, bannerHeight}, {0, -headerHeight});
  map.listView->paddingTop = 120;
  // Registered under the script's own constant, so that both sides agree on the template's name.
  map.listView->addTemplate(ChangeItemHeightDemoScript::rowTemplate, chapterRow);
  map.scrollRect = view.get<ScrollView>();
  map.scrollRect->setEnabled(false);
  map.ItemContent = map.scrollRect->content;
  map.changeItemHeightDemoScript = &view.add<ChangeItemHeightDemoScript>();
  map.changeItemHeightDemoScript->listView = map.listView;

  map.LevelTitleName = &listHeading(node);
  map.BaseLine = &group(view, {.name = "baseLine", .anchor = anchor::top});
  // Half a collapsed row above the view's centre: a collapsed row whose top edge is on this line
  // sits exactly in the middle.
  map.CenterBaseLine = &group(view, {.name = "centreLine", .at = {0, UILevel::collapsedHeight / 2}});
  // Fully transparent and added last, so while active it covers the list and the buttons without
  // being seen.
  map.ClickMask = &backdrop(node, Color::black(0)).node();

  // The clips switch input for the list alone. The close button lies outside the view and is not
  // affected by that.
  map.anim->state("Open", fadeIn(node, 0.25f).add(allowInput(view, true)));
  map.anim->state("Close", fadeOut(node).add(allowInput(view, false)));
  control.uILevel = &map;
}
