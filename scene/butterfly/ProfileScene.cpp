/*
 * Builds the player's profile screen: a header, a page of statistics, a scrolling page with a card
 * for each butterfly scene, and the tabs that switch between the two pages. Texts and pictures
 * that depend on the player start empty, and pointers to them go into `UIActivityEntry`, which has
 * to fill them. The pages share one area of the screen; the animator's clips show one and hide the
 * other, so both pages must exist before the tabs are built.
 */
#include "meta/profile/UIActivityEntry.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

constexpr float pageWidth = 1140;
// Both pages start here, measured down from the top of the screen, which leaves the space above to
// the header and the tab strip. Moving it moves the scroll view too.
constexpr float pagesTop = -420;

void addHeader(UIActivityEntry& profile) {
  profile.btnBack = &backButton(profile.node());
  Node& identity = row(profile.node(), {.name = "identity", .at = {40, -130}, .anchor = anchor::top}, 24);
  profile.titleAvatarImg = &picture(identity, {}, {.name = "smallAvatar", .size = {110, 110}});
  profile.titleNameTxt =
      &nameLabel(identity, {.name = "name"}, {.size = 68, .color = palette::white, .font = Font::Display});
  profile.btnNameEdit = &discButton(identity, "pencil", palette::blue, {.name = "rename", .size = {92, 92}});
}

// Returns the value's text, still empty, for the caller to keep; the caption is fixed here and
// needs no pointer.
Text& addStatistic(Node& panel, std::string name, std::string caption, const Sprite& sprite, Vec2 at,
                   float width = 510) {
  Node& field =
      card(panel, {.name = std::move(name), .at = at, .size = {width, 210}, .anchor = anchor::top}).node();
  picture(field, sprite, {.at = {96, 0}, .size = {128, 128}, .anchor = anchor::left});
  // Lines start 184 from the card's left edge, clear of the picture, and stop 22 short of the
  // right one: a card 510 wide leaves 510 - 206 = 304 for text, the one of 1050 leaves 844.
  const auto line = [width](float y, float height) {
    return Place{
        .at = {184, y}, .size = {width - 206, height}, .anchor = anchor::left, .pivot = anchor::left};
  };
  Text& value = label(field, "", line(30, 90), {.size = 72, .align = Align::Left});
  label(field, std::move(caption), line(-48, 50),
        {.size = 38, .color = palette::muted, .align = Align::Left});
  return value;
}

void addPortrait(UIActivityEntry& profile, Node& panel) {
  Node& field = card(panel, {.name = "portrait", .at = {0, -270}, .size = {1050, 450}, .anchor = anchor::top},
                     palette::sand)
                    .node();
  profile.avatarBtn = &pressable(field, {.name = "avatar", .at = {-300, 0}, .size = {350, 350}});
  Node& face = *profile.avatarBtn->face;
  shape(face, palette::white, {.size = {350, 350}}).shadow = {20, {0, -8}, palette::brown.withAlpha(0.3f)};
  profile.avatarImg = &picture(face, {}, {.size = {320, 320}});
  glyph(shape(face, palette::blue, {.at = {124, -124}, .size = {88, 88}}).node(), "pencil", palette::white,
        {.size = {46, 46}});

  Node& score = column(field, {.name = "score", .at = {200, 0}}, 4);
  profile.titleBadge = &picture(score, {}, {.name = "title", .size = {180, 180}});
  // The badge's picture and `TitleContent` are one and the same node, so hiding or moving the
  // content does it to the picture as well.
  profile.TitleContent = &profile.titleBadge->node();
  profile.scoreTxt =
      &label(score, "", {.name = "brilliance", .size = {560, 130}}, {.size = 120, .color = palette::brown});
  label(score, "BRILLIANCE", {.size = {560, 56}}, {.size = 44, .color = palette::brown, .spacing = 5});
}

Node& addStatisticsPage(UIActivityEntry& profile) {
  Node& page = panel(profile.node(), {.name = "statistics",
                                      .at = {0, pagesTop},
                                      .size = {pageWidth, 1500},
                                      .anchor = anchor::top,
                                      .pivot = anchor::top})
                   .node();
  addPortrait(profile, page);
  // Columns are -1, 0 and 1, lines count down from 0: `at(1, 2)` is (270, -1110). Lines are 240
  // apart for cards 210 high, which leaves gaps of 30.
  const auto at = [](float column, float line) { return Vec2{270 * column, -630 - 240 * line}; };
  profile.levelTxt = &addStatistic(page, "levels", "Levels won", iconSprite("map"), at(-1, 0));
  profile.cocoonsTxt = &addStatistic(page, "quotes", "Quotes solved", iconSprite("quote"), at(1, 0));
  profile.answerWordTxt = &addStatistic(page, "answers", "Puzzle words", iconSprite("hint"), at(-1, 1));
  profile.wrongWordTxt = &addStatistic(page, "words", "All words found", iconSprite("book"), at(1, 1));
  profile.lastMonthAccumTxt =
      &addStatistic(page, "lastMonth", "Last month", iconSprite("calendar"), at(-1, 2));
  profile.bestMonthAccumTxt = &addStatistic(page, "bestMonth", "Best month", iconSprite("trophy"), at(1, 2));
  // The last card stands alone in the middle column; its 1050 spans both columns above it, from
  // -270 - 255 to 270 + 255.
  profile.starCollectTxt = &addStatistic(page, "pupas", "Pupas collected", pupaSprites()[0], at(0, 3), 1050);
  return page;
}

UIActivityEntry::SceneCard addSceneCard(Node& list, int scene) {
  constexpr Vec2 size{pageWidth, 500};
  // One colour for each scene, in the order of their ids. `at` throws for a scene without an
  // entry, so a new scene needs a colour here.
  constexpr std::array colors{leafGreen, palette::pink, Color::hex(0x1CA0A8)};
  constexpr float textX = 250;
  // Cards hang from the top of the list 545 apart, and being 500 high leave gaps of 45: scene 2
  // starts at -10 - 1090 = -1100.
  Button& visit = pressable(list, {.name = fmt::format("visit{}", scene),
                                   .at = {0, -10 - 545 * scene},
                                   .size = size,
                                   .anchor = anchor::top,
                                   .pivot = anchor::top});
  Node& face = *visit.face;
  shape(face, palette::cream, {.size = size}, 64).lip = 14;
  Node& land = vista(face, {.at = {-295, 0}, .size = {490, 440}}, scene);
  heading(face, butterflies::sceneTitles.at(scene), {.name = "title", .at = {textX, 165}, .size = {560, 90}},
          {.size = 70, .color = colors.at(scene).darker(0.15f)});
  // Three sample butterflies, centred on the text column: x is 70, 250 and 430, and the last
  // argument is 0, 4 and 8.
  for (int i = 0; i < 3; ++i)
    flutterer(face, {.at = {textX + 180.f * static_cast<float>(i - 1), 25}, .size = {156, 156}}, scene,
              4 * i);
  Image& growth = bar(face, {.at = {textX - 70, -170}, .size = {400, 56}}, colors.at(scene));
  label(face, "Tree growth", {.at = {textX - 70, -106}, .size = {390, 50}},
        {.size = 38, .color = palette::muted, .align = Align::Left});
  Text& percent =
      label(face, "", {.name = "percent", .at = {textX + 212, -170}, .size = {140, 60}}, {.size = 54});
  Text& open =
      ribbon(land, "OPEN NOW", {.name = "openNow", .at = {0, -10}, .size = {320, 78}, .anchor = anchor::top},
             palette::orange);
  // The ribbon's text is fixed, so what the profile gets is the parent of the text's node, to
  // switch the whole ribbon. The order must match the fields of `SceneCard`.
  return {&visit, &growth, &percent, open.node().parent()};
}

Node& addScenesPage(UIActivityEntry& profile) {
  profile.ButterflyScrollRect = &scrollView(profile.node(), {.name = "scenes"});
  Node& page = profile.ButterflyScrollRect->node();
  page.stretch();
  // The view starts 10 above `pagesTop`, and the first card 10 below the top of the list, so its
  // upper edge is level with that of the statistics page. At the bottom, room is kept for the
  // banner.
  page.setOffsets({0, bannerHeight}, {0, pagesTop + 10});
  Node& list = *profile.ButterflyScrollRect->content;
  // The height is a constant and not worked out from the cards: three end at 10 + 2 * 545 + 500 =
  // 1600, and 60 remain below. With more scenes, or taller cards, it has to grow too, or the last
  // ones can't be scrolled into view.
  list.sizeDelta.y = 1660;
  for (int scene = 0; scene < butterflies::scenes; ++scene)
    profile.sceneCards[scene] = addSceneCard(list, scene);
  return page;
}

void addTabs(UIActivityEntry& profile, Node& statistics, Node& scenes) {
  // Each tab is 1140 / 2 - 12 = 558 wide and they meet in the middle of the strip, at -279 and
  // 279, which leaves 12 free at either end.
  constexpr Vec2 tabSize{pageWidth / 2 - 12, 112};
  constexpr Vec2 left{-tabSize.x / 2, 0};
  Node& strip = shape(profile.node(), palette::night.withAlpha(0.5f),
                      {.name = "tabs", .at = {0, -315}, .size = {pageWidth, 136}, .anchor = anchor::top})
                    .node();
  Node& thumb = lozenge(strip, palette::violet, {.name = "thumb", .at = left, .size = tabSize}).node();
  profile.btnAchieveMode =
      &link(strip, "STATISTICS", {.name = "statisticsTab", .at = left, .size = tabSize}, palette::white);
  profile.btnButterFlyMode =
      &link(strip, "BUTTERFLIES", {.name = "scenesTab", .at = -left, .size = tabSize}, palette::white);

  // The pages change places at the very start of the clip; then the new one fades in while the
  // thumb slides, so the two are never seen on top of each other.
  const auto turn = [&thumb](Node& from, Node& to, Vec2 thumbFrom, Vec2 thumbTo) {
    return fadeIn(to, 0.25f).hide(0, from).show(0, to).slide(
        thumb, {{0, thumbFrom}, {0.22f, thumbTo, Ease::OutCubic}});
  };
  // Slides are counted from where a node was placed. The thumb was placed on the left tab, so its
  // home is zero and not `left`, and one tab's width takes it across.
  constexpr Vec2 home{0, 0};
  constexpr Vec2 across{tabSize.x, 0};
  Animator& animator = *profile.anim;
  animator.triggered("Switch_Ava", turn(scenes, statistics, across, home));
  animator.triggered("Switch_Butter", turn(statistics, scenes, home, across));
  // Opening runs the same switch with a thumb that stays at home. This resets a profile that was
  // closed on the butterflies tab: it opens on the statistics again, with page and thumb in
  // agreement.
  animator.state("Open", turn(scenes, statistics, home, home).add(fadeIn(profile.node()))).on("Switch_Idle");
  animator.edit("Close").on("Switch_Out");
}

}  // namespace

void buildProfile(const Stage& stage, UIControl& control) {
  auto& profile = screen<UIActivityEntry>(stage.layer(Layer::Profile), "profile");
  nightfall(profile.node());
  addHeader(profile);
  Node& statistics = addStatisticsPage(profile);
  addTabs(profile, statistics, addScenesPage(profile));
  control.uIActivityEntry = &profile;
}
