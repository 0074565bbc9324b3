/*
 * Plays classic levels to their end and checks what a win shows, gives and leads to, then how the
 * piggy bank and the pupas are counted. A test starts a Playing at a level, with an edit to the
 * player where a win has to meet a certain state, drives it through game.player, and reads texts,
 * sent events and the player's data. Since user() holds the state of the running game, a test can
 * also change it between two wins.
 */
#include <gmock/gmock.h>

#include "engine/device/Strings.h"
#include "foundation/Utils.h"
#include "tests/support/Playing.h"
#include "tests/support/Strides.h"

using testing::SizeIs;

namespace {

void win(Playing& game) {
  game.player.solve();
  game.player.awaitVictory();
}

TEST(Victory, ShowsTheGainsAndLeadsToTheNextLevel) {
  Playing game{13};
  win(game);
  EXPECT_EQ(game.textOf("victory/headline"), "LEVEL 13 COMPLETE");
  EXPECT_EQ(game.textOf("victory/brilliance"), engine::withThousands(user().Brilliance));
  // Three sixths of the bar's 930 units, so 465.
  EXPECT_FLOAT_EQ(game.screen().barSize->size().x, 930.f * 3 / 6);
  EXPECT_EQ(game.textOf("victory/next"), "LEVEL 14");

  // The point is taken before the first tap, so the second lands on the same spot whatever the
  // button does meanwhile. Both events below must still be sent once.
  const Vec2 next = game.centreOf(game.screen().btnNext->node());
  game.tapAt(next);
  game.tapAt(next);
  game.player.enterLevel();
  EXPECT_EQ(game.textOf("game/level"), "LEVEL 14");
  EXPECT_THAT(game.sent("game_win", "product"), SizeIs(1));
  EXPECT_THAT(game.sent("victory_into_next", "product"), SizeIs(1));
}

TEST(Victory, TheLastLevelOfAllLeadsHome) {
  Playing game{17780};
  game.player.solve();
  game.player.tap("victory/next");
  game.player.waitUntil([&] { return game.canTap("home/play"); }, "the home screen");
}

TEST(Victory, ANewTitleTakesTheBadgesPlace) {
  // One short of 400, so that the gain of this single win brings the new title.
  Playing game{30, {.edit = [](GameUser& player) { player.Brilliance = 399; }}};
  win(game);
  EXPECT_EQ(game.screen().academicBkg->sprite, ui().AcademicTitleSprite[2]);
  EXPECT_EQ(game.timesPlayed("title_in"), 1);
}

TEST(Victory, EveryKindOfWinLeadsIntoQuoteMode) {
  for (const int level : {22, 24, 32}) {  // Without a gift, with hints, with coins.
    SCOPED_TRACE(level);
    // The unlock level is the one being won, so the entry to the quotes appears on this very
    // victory panel.
    Playing game{level, {.edit = [level](GameUser& player) { player.quoteUnlockLevel = level; }}};
    game.player.solve();
    game.player.tap("victory/quoteEntry");
    game.player.waitUntil([&] { return !game.screen().activeSelf(); }, "the game screen to leave");
    EXPECT_THAT(game.sent("star_quote_game_quillora", "product"), SizeIs(1));
  }
}

TEST(PiggyBank, CountsUpToFullAndStartsAgainWhenItsSaleIsOver) {
  Playing game{90, {.edit = [](GameUser& player) { player.piggyBankMoney = player.piggyBankMaxValue - 10; }}};
  for (int wins = 0; wins < 2; ++wins) {  // The second one's coins bounce off.
    win(game);
    EXPECT_EQ(game.textOf("victory/piggy"), "FULL");
    game.player.goOn();
  }
  // Puts the start of the count a whole recovery time back, so the next win finds the sale over
  // and the pig holds that win's coins alone.
  user().StarPigCountTime = Utils::GetTimeStamp() - user().recoverPigTime;
  win(game);
  EXPECT_EQ(engine::parseInt(game.textOf("victory/piggy")), user().piggyBankAddGole);
}

TEST(PiggyBank, ShowsTheSameAtHomeAndOnTheVictoryPanel) {
  for (const bool saleOver : {false, true}) {
    Playing game{90, {.edit = [saleOver](GameUser& player) {
                   player.piggyBankMoney = player.piggyBankMaxValue;
                   player.StarPigCountTime = Utils::GetTimeStamp() - (saleOver ? player.recoverPigTime : 10);
                 }}};
    win(game);
    EXPECT_EQ(game.textOf("victory/piggy"),
              saleOver ? fmt::format("   {}", user().piggyBankAddGole) : "FULL");
    game.restart();
    EXPECT_EQ(game.textOf("home/piggy/price"),
              saleOver ? fmt::format("   {}", user().piggyBankAddGole) : "FULL");
  }
}

TEST(PiggyBank, ItsCoinsFlyAtAnEvenPace) {
  // Empty at first, since a full pig would turn the coins away.
  Playing game{90, {.edit = [](GameUser& player) { player.piggyBankMoney = 0; }}};
  game.player.solve();
  const Node& coin = game.screen().PigGold.front()->node();
  game.waitUntil([&coin] { return coin.activeInScene(); }, "the piggy's coins");
  const std::vector<float> intoThePig = stridesOf(game, coin, 24);
  EXPECT_TRUE(evenPace(intoThePig)) << testing::PrintToString(intoThePig);
}

TEST(Pupas, AreCountedAsTheyAreFoundAndCreditedOnce) {
  Playing game{150, {.clock = day::butterflies}};
  const auto placed = user().pupaList.size();
  // Guards front() below, which an empty list must not reach.
  ASSERT_GT(placed, 0U);
  const std::size_t index = user().pupaList.front();
  for (int answer = 0; answer < game.screen().returnAnswerCount(); ++answer)
    if (std::ranges::count(game.board().useBlocks[answer], game.board().blocks[index]) > 0)
      game.player.swipe(game.board().cheatAnswer[answer]);
  game.wait(2);
  EXPECT_EQ(game.screen().activityText->text, fmt::format("1/{}", placed));

  // One pupa was found before the restart, and the win finds the rest: the total must equal those
  // placed, with that one neither lost nor counted twice.
  game.restart();
  win(game);
  EXPECT_EQ(user().InActivityCollectPupa, placed);
}

}  // namespace
