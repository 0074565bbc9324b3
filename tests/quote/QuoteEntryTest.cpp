/*
 * Follows the player between the classic game and the quote game: the win that unlocks quotes, the
 * chapter list, and the ways back. Player drives the classic screens and QuotePlayer the quote
 * screens, both on the same Game, so a test hands over from one to the other as the screens
 * change. afterQuotes sets the starting point by the number of quotes solved and the number
 * unlocked.
 */
#include <gmock/gmock.h>

#include "quote/ListItem20.h"
#include "quote/UIQuoteGame.h"
#include "tests/support/Game.h"
#include "tools/driver/QuotePlayer.h"

namespace {

// LevelIndex counts from zero, so the button of index 1 opens "QUOTE 2". A level without a live
// button throws Stalled, which a test below uses to show that a level is not listed.
ListItem20& buttonOf(int level) {
  for (ListItem20* item : world().root().getAllBelow<ListItem20>())
    if (item->live() && item->LevelIndex == level) return *item;
  throw Stalled{fmt::format("Quote level {} has no button", level)};
}

TEST(QuoteEntry, TheUnlockingWinLeadsIntoTheTutorialWhateverItsGift) {
  // No gift, coins, and hints.
  for (const int level : {22, 16, 24}) {
    SCOPED_TRACE(level);
    // Level 22 unlocks quotes without any edit. For 16 and 24 the unlock is moved to the level
    // about to be won, and the counts are cleared so that this win is the first unlock.
    auto game = Game::atLevel(level, {.edit = [level](GameUser& player) {
                                if (level == 22) return;
                                player.quoteUnlockLevel = level;
                                player.quoteUnlockChapterCount = player.quoteUnlockLevelCount = 0;
                                player.firstUnlockQuote = true;
                              }});
    EXPECT_FALSE(game.shows("home/quotes"));
    Player classic{game};
    classic.solve();
    classic.awaitVictory();
    EXPECT_EQ(user().openGift, level != 22);
    EXPECT_EQ(user().quoteUnlockLevelCount, 4);
    EXPECT_TRUE(game.shows("game/quotes/new"));
    classic.tap("game/quotes");

    QuotePlayer player{game};
    player.solve();
    EXPECT_EQ(game.textOf("quoteTutorial/level"), "TUTORIAL");
    EXPECT_EQ(game.sent("star_quote_game_quillora").size(), 1u);
    player.goOn();
    // Leaving the second quote must bring back a classic game that can still be played.
    game.tap("quote/back");
    classic.playLevels();
  }
}

TEST(QuoteEntry, AnUnlockAfterTheCatchUpAddsAWholeChapter) {
  auto game = Game::atLevel(70, {.edit = [](GameUser& player) {
                              player.quoteUnlockChapterCount = player.quoteUnlockLevelCount = 0;
                              player.firstUnlockQuote = true;
                            }});
  // The counts were edited to zero, yet the boot has already caught up to 20 for a player at level
  // 70. The win then adds a chapter of eight, which makes 28.
  EXPECT_EQ(user().quoteUnlockLevelCount, 20);
  Player{game}.solve();
  EXPECT_EQ(user().quoteUnlockChapterCount, 4);
  EXPECT_EQ(user().quoteUnlockLevelCount, 28);
}

TEST(QuoteEntry, TheLastUnlockedLevelLeadsBackToTheClassicGame) {
  // Three solved of four unlocked, so the next win uses up the last one and the button offers more
  // instead of a next quote.
  Game game{afterQuotes(3, 4)};
  QuotePlayer player{game};
  player.enter();
  player.solve();
  player.awaitVictory();
  EXPECT_EQ(game.textOf("quote/next"), "Unlock More");
  player.goOn();
  Player{game}.playLevels();
  EXPECT_EQ(game.sent("quote_to_classic").at(0)["start_type"], "quote_settle");
}

TEST(QuoteChapters, WithAllSolvedTheListOffersReplaysAndTheClassicGame) {
  Game game{afterQuotes(4, 4)};
  Player classic{game};
  classic.tap("home/quotes");
  game.tap("quoteChapters/back");
  classic.tap("home/quotes");
  EXPECT_EQ(game.textOf("quoteChapters/requirement"), "Solve level 38 to unlock more");
  // Four quotes are unlocked, with indices 0 to 3, so index 4 must have no button.
  EXPECT_THROW(buttonOf(4), Stalled);

  game.tap(buttonOf(1).node());
  QuotePlayer{game}.awaitPlay();
  EXPECT_EQ(game.textOf("quote/level"), "QUOTE 2");
  game.tap("quote/chapters");
  game.tap("quoteChapters/toClassic");
  classic.playLevels();
  // Replaying and leaving must not disturb the classic progress.
  EXPECT_EQ(user().levelProcress, 23);
  EXPECT_FALSE(ui().UIStack.contains("UIQuoteGame"));
  EXPECT_TRUE(game.shows("top/shop"));
}

TEST(QuoteChapters, LevelsNotReachedOrNotReadCannotBeEntered) {
  Game game{afterQuotes(8, 12)};
  // Four tutorial quotes and these two leave six readable ones, indices 0 to 5, to match the six
  // first-blank entries. Both lists must be cut together.
  ui().quoteLevelDatas.resize(2);
  ui().firstBlankChars.resize(6);
  Player{game}.tap("home/quotes");
  game.waitFor("quoteChapters");
  // Index 6 is solved but not readable, 8 is the next to play but not readable, and 9 is not
  // reached either.
  for (const int level : {6, 8, 9}) {
    EXPECT_FALSE(buttonOf(level).levelContent->activeSelf());
    game.tap(buttonOf(level).node());
    EXPECT_FALSE(QuotePlayer::screen());
  }

  // Index 5 is the last readable quote. Going on from it finds no next one and so ends in the
  // classic game.
  game.tap(buttonOf(5).node());
  QuotePlayer player{game};
  player.solve();
  player.goOn();
  EXPECT_TRUE(Player::screen());
}

TEST(QuoteChapters, TheBottomButtonReachesTheLastLevelOfAll) {
  // With everything solved and unlocked there is no requirement left to show, and replaying the
  // last quote must not push the progress past 2004.
  Game game{afterQuotes(2004, 2004)};
  Player{game}.tap("home/quotes");
  game.tap("quoteChapters/toBottom");
  game.waitUntilGone("quoteChapters/toBottom");
  EXPECT_FALSE(game.shows("quoteChapters/requirement"));
  game.tap(buttonOf(2003).node());
  QuotePlayer{game}.solve();
  EXPECT_EQ(user().quoteLevelProcess, 2004);
}

}  // namespace
