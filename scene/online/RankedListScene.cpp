/*
 * Builds the leaderboard screen. A shared frame supplies the back button and the two tabs, and an
 * all-time page and a month page are laid on the frame's panel. Each widget is handed to UIRank as
 * a pointer, and the finished screen is published through the UIControl.
 */
#include "online/boards/UIRank.h"
#include "scene/online/BoardParts.h"
#include "scene/online/OnlineScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

// The month page has fixed art and text but no list, so UIRank gets the page itself and none of
// its parts. It starts hidden.
Node& monthPage(Node& panel) {
  Node& page = hidden(sheet(panel, "monthPage"));
  halo(page, {.at = {0, 170}, .size = {760, 760}});
  Node& calendar = icon(page, "calendar", {.at = {0, 170}, .size = {420, 420}}).node();
  repeat(calendar, wiggle(calendar));
  heading(page, "THE MONTH IS ON!", {.at = {0, -210}, .size = {960, 110}},
          {.size = 84, .color = palette::violet});
  paragraph(page, "Every new level adds to this month's brilliance. The count starts afresh on the 1st.",
            {.at = {0, -380}, .size = {920, 200}});
  return page;
}

}  // namespace

void buildRankedList(const Stage& stage, UIControl& control) {
  auto& ranking = screen<UIRank>(stage.layer(Layer::Ranks), "rankedList");
  const auto frame =
      boardParts::frame(*ranking.anim, "LEADERBOARD", Color::hex(0x2C2380), Color::hex(0xB0489F));
  ranking.btnBack = &frame.back;
  ranking.allTimeBtn = &frame.allTime.button;
  ranking.btnAllTimeObj = &frame.allTime.chosenLook;
  ranking.monthBtn = &frame.month.button;
  ranking.btnMonthObj = &frame.month.chosenLook;
  ranking.titleScoreTxt = &boardParts::scorePill(ranking.node());
  ranking.lastUpDateTxt = &boardParts::noteLine(frame.panel, "", 62);

  // Starts hidden. The anchor is the top right corner, so the negative offsets move the button 120
  // units inward on both axes.
  ranking.btnOnlineBoards = &hidden(
      glyphButton(ranking.node(), "globe", {.name = "live", .at = {-120, -120}, .anchor = anchor::topRight}));
  priceTag(*ranking.btnOnlineBoards->face, "LIVE", "");

  ranking.allTime = &sheet(frame.panel, "allTimePage");
  ranking.allTimeListView = &boardParts::rowList(*ranking.allTime, 116);
  ranking.allTimeSelfRank = &boardParts::ownRow(*ranking.allTime);
  ranking.month = &monthPage(frame.panel);
  ranking.titleSprites = {iconSprite("medal_gold"), iconSprite("medal_silver"), iconSprite("medal_bronze")};
  control.uIRank = &ranking;
}
