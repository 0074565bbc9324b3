/*
 * Drives a running game by taps, wheel turns and drags, and checks which levels the map lets a
 * player start, which section is open and where the list of chapter rows stands. The map's tests
 * start a game at a chosen level, open the map with openMap, and read its state through map(),
 * which reaches the UI of the game now running. Rows are found by chapter index, counted from
 * zero, while the paths that are tapped count chapters from one. The test of the row records works
 * on their shared source alone.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "classic/game/UIGame.h"
#include "meta/levelmap/DataSourceMgr.h"
#include "meta/levelmap/ListItem8.h"
#include "meta/levelmap/UILevel.h"
#include "shell/catalogue/GameMap.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

namespace {

UILevel& map() { return *ui().uILevel; }

void openMap(Game& game) {
  game.tap("home/map");
  game.wait(1);
}

/// The top of each row in use, in pixels, by chapter.
std::map<int, float> rowTops() {
  std::map<int, float> tops;
  for (const ListItem8* row : map().ItemContent->getAllBelow<ListItem8>())
    if (row->activeSelf()) tops[row->mItemDataIndex] = row->node().toScreen().y;
  return tops;
}

// The chapter must have a row at the moment, as the result of shownRow is dereferenced unchecked.
float heightOf(int chapter) { return map().listView->shownRow(chapter)->size().y; }

TEST(LevelMap, StartsAReplayButNoLevelAhead) {
  auto game = Game::atLevel(10);
  openMap(game);
  game.tap("levelMap/level11");
  game.wait(1);
  EXPECT_TRUE(game.shows("levelMap"));

  game.tap("levelMap/level6");
  game.waitUntilGone("home");
  Player player{game};
  player.enterLevel();
  // Counts from zero: level 6 is 5 here, and the 9 below is level 10, which a replay must not
  // advance.
  EXPECT_EQ(ui().uIGame->nowlevel, 5);
  player.solve();
  player.awaitVictory();
  EXPECT_EQ(user().levelProcress, 9);
}

// A row shows only whole lines of buttons, so any other count would hide a section's last levels.
TEST(LevelMap, HasAButtonForEveryLevelOfEverySection) {
  auto game = Game::atLevel(10);
  openMap(game);
  const auto buttons = std::ssize(map().listView->shownRow(0)->get<ListItem8>()->listItem10s);
  for (const LevelMap& chapter : ui().gameMap->levelMaps)
    for (const int levels : chapter.ContentView)
      EXPECT_TRUE(levels % UILevel::levelsPerLine == 0 && levels <= buttons) << chapter.Title;
}

TEST(RowRecords, GrowAfterASecondAndCanBeEdited) {
  auto game = Game::atLevel(10);
  DataSourceMgr& records = DataSourceMgr::Instance();
  records.SetDataTotalCount(3);
  int answers = 0;
  records.RequestLoadMoreDataList([&answers] { ++answers; });
  // The two waits, 0.9 and 0.2 seconds, end on either side of the one second that the loading
  // takes.
  game.wait(0.9f);
  EXPECT_EQ(records.TotalItemCount(), 3);
  game.wait(0.2f);
  EXPECT_EQ(std::pair(records.TotalItemCount(), answers), std::pair(62, 1));

  // The swap and removals leave 2, 0, 3 and so on up to 60. All are then checked but 0, and 99
  // comes in unchecked at the front, so the deletion leaves 99 and 0, with 0 at index 1.
  records.ExchangeData(0, 2);
  records.RemoveData(1);
  records.RemoveData(61);
  records.CheckAllItem();
  records.GetItemDataById(0)->mChecked = false;
  records.InsertData(0, {.mId = 99});
  EXPECT_TRUE(records.DeleteAllCheckedItem());
  ASSERT_EQ(records.TotalItemCount(), 2);
  EXPECT_EQ(records.GetItemDataByIndex(1)->mName, "Item0");
}

TEST(LevelMap, ExpandsOneSectionAtATime) {
  auto game = Game::atLevel(22);
  openMap(game);
  // Index 1 is chapter 2, whose row is 1240 high with the section of level 22 open and 710 with it
  // closed.
  EXPECT_EQ(heightOf(1), 720 + 2 * 260);
  const auto tap = [&game](std::string_view path) {
    game.tap(path);
    game.wait(1);
  };
  tap("chapter2/section2");
  EXPECT_EQ(heightOf(1), 720 + 2 * 260) << "a locked section does nothing";
  tap("chapter2/section1");
  EXPECT_EQ(heightOf(1), 710);
  tap("chapter1/section1");
  EXPECT_EQ(heightOf(0), 720 + 260);
  tap("chapter1/section3");
  EXPECT_TRUE(game.canTap("chapter1/level20"));
  tap("chapter2/section1");
  EXPECT_TRUE(game.canTap("chapter2/level22"));
  EXPECT_FALSE(game.canTap("chapter1/level13"));
  EXPECT_FALSE(map().starMove);
}

TEST(LevelMap, ReopensOnTheCurrentSectionWhicheverWasChosenLast) {
  auto game = Game::atLevel(15);
  openMap(game);
  game.tap("chapter1/section1");
  game.wait(1);
  game.back();
  openMap(game);
  EXPECT_TRUE(game.canTap("levelMap/level15"));
}

TEST(LevelMap, TheAutomaticScrollStopsAtItsLineEvenInALongFrame) {
  auto game = Game::atLevel(600);
  openMap(game);
  Node& row = *map().listView->shownRow(user().levelPage);
  // Moves the list off its place, so that the scroll has a way to go and could overshoot.
  map().ItemContent->anchoredPosition.y -= 900;
  map().Up_baseCenter(row);
  world().time.scale = 40;
  game.step(5);
  EXPECT_FALSE(map().starMove);
  EXPECT_NEAR(row.position().y, map().BaseLine->position().y, 0.4);
}

TEST(LevelMap, EndsAtTheMasterLockUntilThatIsEarned) {
  auto game = Game::atLevel(UILevel::masterLevel);
  openMap(game);
  game.turnWheel(world().screenSize() / 2.f, -30);
  game.wait(2);
  EXPECT_EQ(rowTops().rbegin()->first, 70);
  EXPECT_TRUE(game.shows("chapter71/masterLock"));
}

TEST(LevelMap, FollowsTheFingerThroughAllChaptersWithAFewRows) {
  auto game = Game::atLevel(17'780);
  openMap(game);
  ASSERT_TRUE(rowTops().contains(221));
  std::set<int> seen;
  std::map<int, float> before;
  int jumps = 0;
  constexpr float stride = 100;
  // A row that jumped, or stuck, would move by something other than the finger's stride.
  const auto checkStride = [&] {
    const auto now = rowTops();
    for (const auto& [chapter, top] : now) {
      seen.insert(chapter);
      // A finger going down the y axis by 100 must lower each row's top by 100, within a pixel.
      // Once chapter 0 has a row the list may be at its end and stop, so nothing is counted then.
      if (before.contains(chapter) && !now.contains(0)) jumps += std::abs(before[chapter] - top - stride) > 1;
    }
    before = now;
  };
  for (int swipes = 0; swipes < 300 && !seen.contains(0); ++swipes) {
    Vec2 finger{540, 1650};
    game.press(finger);
    game.moveTo(finger -= Vec2{0, stride});
    // Forgets the tops of the last swipe, since the list may have moved between the two. The
    // finger then goes from 1550 to 350 in 12 legs, the first of which only records.
    before.clear();
    for (int leg = 0; leg < 12; ++leg) {
      game.moveTo(finger -= Vec2{0, stride});
      checkStride();
    }
    game.release();
  }
  EXPECT_EQ(jumps, 0);
  EXPECT_EQ(seen.size(), 222);
  // 222 chapters pass by on at most six children, so rows must be reused.
  EXPECT_LE(map().ItemContent->childCount(), 6);
}

}  // namespace
