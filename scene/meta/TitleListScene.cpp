/*
 * Builds the dialog that lists the titles in pages, with a column of dots beside the list.
 * buildTitleList registers titlePage as the list's template; titlePage makes a page with a
 * ListItem14 and fills it with the cells from titleCell. The cells start with empty texts and a
 * common badge, and ListItem14 holds pointers to their parts so that they can be filled in.
 * PageControl sits on the list's own node and receives one dot for each page.
 */
#include "meta/titles/ListItem14.h"
#include "meta/titles/PageControl.h"
#include "meta/titles/UIAcademicTitle.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr float cellPitch = 284;
// The page is exactly as high as its cells need: 284 for each, of which the card takes 260 and the
// gap 24.
constexpr Vec2 pageSize{980, cellPitch* ListItem14::titlesPerRow};
constexpr Vec2 badgeAt{-330, 4};

// `place` counts from 0 at the top. With three cells to a page the middle place is 1, and the
// cells lie at 284, 0 and -284.
ListItem14Elem titleCell(Node& page, int place) {
  constexpr int middlePlace = ListItem14::titlesPerRow / 2;
  const float y = static_cast<float>(middlePlace - place) * cellPitch;
  Node& cell = group(page, {.name = fmt::format("cell{}", place + 1), .at = {0, y}});
  const Sprite badge{"art/title/0"};
  const auto text = [&cell](std::string name, float textY, TextStyle style) {
    style.align = Align::Left;
    return &label(cell, "", {.name = std::move(name), .at = {60, textY}, .size = {480, 90}}, style);
  };

  // The other parts are filled in below, in drawing order: what is added later lies over what came
  // before.
  ListItem14Elem parts{.mRootObj = &cell};
  parts.mBkg = &card(cell, {.name = "ImgBg", .size = {940, 260}}, palette::white);
  parts.mBkg->fit = Image::Fit::Stretch;
  parts.mshadow = &picture(cell, {}, {"ImgShadow", badgeAt - Vec2{0, 96}, {200, 50}});
  parts.mTitleBkg = &picture(cell, badge, {"ImgTitle", badgeAt, {190, 190}});
  // Lies over the smaller badge at the same spot, 250 wide against 190, and pulses for as long as
  // it is shown.
  parts.mBkgBig = &picture(cell, badge, {"ImgTitle2", badgeAt, {250, 250}});
  repeat(parts.mBkgBig->node(), pulse(parts.mBkgBig->node()));
  parts.mTitle = text("TextTitle", 40, {.size = 76, .font = Font::Display});
  parts.mDesc = text("TextBrillance", -46, {.size = 46});

  // A title ahead is lit pale over its picture and words, and locked, until it is earned.
  const Vec2 markAt{385, 0};
  // Takes its size from the card, so mBkg must exist by now. The lock is its child and disappears
  // together with it.
  parts.TilteLight =
      &shape(cell, Color::white(0.5f), {"TilteLight", {}, parts.mBkg->node().size()}, 40).node();
  Image& lock = shape(*parts.TilteLight, palette::slate, {"lock", markAt, {96, 96}});
  glyph(lock.node(), "lock", palette::white, {.size = {52, 52}});
  // The check, the lock and the star share one spot, and none is hidden here; which one shows
  // depends on the state of the title.
  parts.mGet = &shape(cell, palette::green, {"ImgGet", markAt, {96, 96}}).node();
  glyph(*parts.mGet, "check", palette::white, {.size = {58, 58}});
  parts.star = &effect(cell, "star", palette::gold, {"ImgStar", markAt, {124, 124}});
  repeat(parts.star->node(), wiggle(parts.star->node()));
  return parts;
}

Node& titlePage(Node& parent) {
  Node& page = group(parent, {.name = "page", .size = pageSize});
  // The elements are stored from top to bottom, so an index in the list equals the cell's place.
  auto& row = page.add<ListItem14>();
  for (int place = 0; place < ListItem14::titlesPerRow; ++place)
    row.elements.push_back(titleCell(page, place));
  return page;
}

}  // namespace

void buildTitleList(const Stage& stage, UIControl& control) {
  auto [titles, panel, ribbonText] = dialog<UIAcademicTitle>(
      stage.layer(Layer::Titles), {.name = "titleList", .title = "TITLES", .size = {1120, 1580}});
  // Starts hidden, so that the fade set up below runs when the content is first shown.
  titles.levelContent = &hidden(sheet(panel, "ladder"));
  playOnShow(*titles.levelContent, fadeIn(*titles.levelContent));
  ListView& ladder = list(*titles.levelContent, {.at = {-16, -36}, .size = pageSize});
  ladder.addTemplate(PageControl::rowTemplate, titlePage);

  auto& pages = ladder.node().add<PageControl>();
  titles.pages = &pages;
  Node& dots = column(*titles.levelContent, {.name = "dots", .at = {506, -36}}, 26);
  // Relies on mPageCount being set as soon as PageControl is added. Only the inner violet disc is
  // kept in the list: hiding it leaves the smaller grooved one to mark the page.
  for (int page = 0; page < pages.mPageCount; ++page) {
    Node& dot = shape(dots, palette::groove, {.size = {24, 24}}).node();
    pages.mDotElemList.push_back(&shape(dot, palette::violet, {.size = {36, 36}}).node());
  }
  titles.btnClose = &closeButton(panel);
  control.uIAcademicTitle = &titles;
}
