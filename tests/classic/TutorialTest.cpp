/*
 * Plays the two-word tutorial as a new player does and checks its bubbles, its mask and the way on
 * to the second level. The board is small: WHO and HOW cross in their H, and finding one word
 * moves the guidance to the other. Leaving or restarting before the win starts the tutorial over,
 * while a win ends it for good. Several tests finish with the same check that the second level is
 * reached.
 */
#include <gmock/gmock.h>

#include "classic/board/Board.h"
#include "classic/tutorial/UIGameGuide.h"
#include "engine/host/Offscreen.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

using namespace testing;

namespace {

class Tutorial : public Test {
 protected:
  static UIGameGuide& guide() { return *ui().uIGameGuide; }
  // Siblings are drawn in order, so a cell with a lower index than the mask lies beneath it and
  // looks dark.
  static bool dimmed(int cell) {
    return guide().board->cell(cell)->node().siblingIndex() < guide().guideMask->node().siblingIndex();
  }
  // Waits for the tutorial to be gone first, as it is still active for a while after the button is
  // pressed.
  void expectSecondLevel() {
    player.waitUntil([] { return !guide().activeSelf(); }, "the tutorial to leave");
    player.enterLevel();
    EXPECT_EQ(game.textOf("game/level"), "LEVEL 2");
    EXPECT_FALSE(ui().UIStack.contains("UIGameGuide"));
  }

  // Declared before player, which is built from it: members are initialised in order of
  // declaration.
  Game game;
  Player player{game};
};

TEST_F(Tutorial, LeadsWordByWordToTheSecondLevel) {
  EXPECT_EQ(game.textOf("firstGuide/text"), "Swipe the word <color=#EF5829>WHO</color>");
  EXPECT_FALSE(game.canTap("top/shop"));
  // The right letters in the wrong order: the first of the two invalid words counted below. The
  // second is WHO, swiped again after it was found.
  player.swipe("OWH");
  player.swipe("WHO");
  EXPECT_EQ(game.textOf("secondGuide/text"), "Swipe the word <color=#EF5829>HOW</color>");
  EXPECT_FALSE(game.shows("firstGuide"));
  // Once WHO is found, its own cells 0 and 2 go under the mask. Cell 1, the shared H, stays bright
  // with cell 4, as HOW still needs them.
  EXPECT_THAT((std::vector{dimmed(0), dimmed(1), dimmed(2), dimmed(4)}),
              ElementsAre(true, false, true, false));
  player.swipe("WHO");
  EXPECT_EQ(game.timesPlayed("word_invalid"), 2);

  player.swipe("HOW");
  player.awaitVictory();
  EXPECT_FALSE(user().needGuide);
  EXPECT_EQ(game.textOf("tutorial/brilliance"), std::to_string(user().Brilliance));
  game.tap("tutorial/next");
  expectSecondLevel();
  EXPECT_THAT(user().saveAnswer, IsEmpty());
}

TEST_F(Tutorial, TheCellsThatWaitLookLikeTheBoardsCellsUnderTheMask) {
  game.waitFor("firstGuide");
  // Cells of HOW, which has to wait while the first bubble asks for WHO.
  for (const int waiting : {4, 5}) {
    Block& cell = *guide().board->cell(waiting);
    EXPECT_LT(cell.kuangBg->stroke.color.a, 0.5f) << "a bright rim around a dim cell, cell " << waiting;
    // Draws a frame on each call, so the colour read includes the changes made just before.
    const auto centre = [&] {
      game.drawFrame();
      return game.offscreen().colorAt(Driver::centreOf(cell.Bg->node()));
    };
    const Color seen = centre();

    // The same cell in the game screen's colour, under the mask.
    const int above = cell.node().siblingIndex();
    cell.Bg->color = ui().useCircleColor.withAlpha(1);
    // Taking the mask's index pushes the mask up by one, which leaves the cell directly beneath
    // it.
    cell.node().setSiblingIndex(guide().guideMask->node().siblingIndex());
    const Color underTheMask = centre();
    // One and a half steps of an 8-bit channel: a difference of one step passes, two fail.
    constexpr float rounding = 1.5f / 255;
    EXPECT_NEAR(seen.r, underTheMask.r, rounding) << "cell " << waiting;
    EXPECT_NEAR(seen.g, underTheMask.g, rounding) << "cell " << waiting;
    EXPECT_NEAR(seen.b, underTheMask.b, rounding) << "cell " << waiting;
    cell.node().setSiblingIndex(above);
  }
}

TEST_F(Tutorial, FollowingTheHandSpellsTheWord) {
  for (const std::string bubble : {"firstGuide", "secondGuide"}) {
    const Node& hand = game.waitFor(bubble + "/hand");
    game.press(hand.toScreen());
    // Reads the hand's position anew in each frame. At 60 frames a second, 130 frames are a little
    // over two seconds.
    for (int frame = 0; frame < 130; ++frame) game.moveTo(hand.toScreen());
    game.release();
  }
  EXPECT_EQ(user().levelProcress, 1);
}

// Finding HOW early turns the order round: the first bubble then asks for WHO, whose cell 0 must
// be bright, and the shared cell 1 already has the board's colour.
TEST_F(Tutorial, TheSecondWordMayComeFirstAndBeforeTheMask) {
  ASSERT_FALSE(game.shows("firstGuide"));
  player.swipe("HOW");
  game.wait(2);
  EXPECT_EQ(game.textOf("firstGuide/text"), "Great! Now swipe the word <color=#EF5829>WHO</color>");
  EXPECT_FALSE(game.shows("secondGuide"));
  EXPECT_FALSE(dimmed(0));
  EXPECT_EQ(guide().board->cell(1)->Bg->color, ui().useLevelColor);
}

TEST_F(Tutorial, ComingBackToTheFirstLetterDropsTheOthers) {
  player.enterLevel();
  const std::vector<Vec2> way = Player::wayOf("WHO");
  game.press(way[0]);
  // Unlike the ordinary wheel, where this path keeps all three letters, the tutorial falls back to
  // the first one.
  for (const int letter : {1, 2, 0}) game.moveTo(way[letter]);
  EXPECT_EQ(game.textOf("tutorial/preview"), "W");
}

// A word found in an unfinished tutorial is not kept, so both are missing after the first restart.
// After the win the game opens at home.
TEST_F(Tutorial, BeginsAnewAfterARestartButNotOnceWon) {
  player.swipe("WHO");
  game.restart();
  game.waitFor("firstGuide");
  EXPECT_THAT(Player::missingWords(), ElementsAre("WHO", "HOW"));
  player.solve();
  game.restart();
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome"));
}

TEST_F(Tutorial, LeftForHomeItShowsTheFirstLevelAndBeginsAnewFromThere) {
  player.swipe("WHO");
  game.tap("tutorial/back");
  game.waitFor("home/play");
  EXPECT_EQ(game.textOf("home/play"), "LEVEL 1");
  EXPECT_EQ(game.textOf("home/points"), "0");
  EXPECT_TRUE(game.showsText("BRILLIANCE"));

  game.tap("home/play");
  game.waitFor("firstGuide");
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIGameGuide"));
  EXPECT_EQ(ui().uITop->node().siblingIndex(), UITop::tutorialPlace);
  EXPECT_THAT(Player::missingWords(), ElementsAre("WHO", "HOW"));
  player.solve();
  game.tap("tutorial/next");
  expectSecondLevel();
}

TEST_F(Tutorial, AGiftIsPaidOnceHoweverOftenNextIsPressed) {
  // Moves the first gift to level 1, so that it falls due with the tutorial's win.
  ui().levelGifts.front().level = 1;
  player.solve();
  player.awaitVictory();
  // Read after the victory, so that coins from the win itself do not blur the gift.
  const int before = user().GameMoney;
  for (int press = 0; press < 2; ++press) game.tapAt(Driver::centreOf(guide().btnNext->node()));
  expectSecondLevel();
  EXPECT_EQ(user().GameMoney, before + user().DailyGetMoney);
}

TEST_F(Tutorial, LeavesForAChapterCardToo) {
  std::vector<int>& levelCounts = ui().gameMap->levelMaps.front().ContentView;
  // Cuts the first chapter down to one level and gives the rest to the second, so that the total
  // stays the same: 5 and 10 become 1 and 14. The tutorial's win then ends a chapter.
  levelCounts[1] += std::exchange(levelCounts[0], 1) - 1;
  player.solve();
  player.tap("tutorial/next");
  EXPECT_TRUE(guide().needChapter);
  expectSecondLevel();
}

TEST_F(Tutorial, BackLeadsHomeWithTheTopBarInItsUsualPlace) {
  game.waitFor("firstGuide");
  game.tap("tutorial/back");
  game.waitUntilGone("tutorial");
  EXPECT_EQ(ui().uITop->node().siblingIndex(), UITop::normalPlace);
  player.playLevels(1);
  expectSecondLevel();
}

}  // namespace
