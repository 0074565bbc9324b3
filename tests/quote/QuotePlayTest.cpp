/*
 * Plays quotes through the real screens and checks answers, hints, shuffles, payment, saved
 * progress, statistics and ads. Most tests start from InQuote, which prepares a save and enters
 * the next unsolved quote. They then act through taps and swipes and compare the screen, the saved
 * user data and the events sent. Several restart the game in the middle of an animation to show
 * that the result was saved before the animation ended.
 */
#include <gmock/gmock.h>

#include <set>

#include "classic/wheel/GameLetter.h"
#include "classic/wheel/WordPreview.h"
#include "meta/shop/UIShop.h"
#include "quote/UIQuoteGame.h"
#include "quote/UIQuoteTutorial.h"
#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/QuoteAnswer.h"
#include "tests/support/Game.h"
#include "tests/support/PopUps.h"
#include "tests/support/Strides.h"
#include "tools/driver/QuotePlayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "A [bird] in the [hand] is worth two in the bush.", the last of the first chapter.
constexpr int birdInHand = 3;

UIQuoteGame& screen() { return *ui().uiQuoteGame; }

// Positions are rounded to whole units so that small float differences do not matter. Two letters
// on one spot would leave the set one entry short, and the set does not tell which letter is
// where.
std::set<std::pair<long, long>> letterPlaces() {
  std::set<std::pair<long, long>> places;
  for (const GameLetter* letter : screen().currentPlate()->gameLetters)
    places.emplace(std::lround(letter->node().localPosition().x),
                   std::lround(letter->node().localPosition().y));
  return places;
}

/// A game that is in the player's new quote level.
struct InQuote : Game {
  // The solved count is also the index of the quote entered, so 3 opens "QUOTE 4". The player
  // member is ready by the time the body runs, as members are built before it.
  explicit InQuote(int solved, int unlocked = 12, const Start& start = {})
      : Game(afterQuotes(solved, unlocked, start)) {
    player.enter();
  }
  // For taps that end with the quote in play again. A tap that wins or opens a dialog needs a
  // plain tap, since awaitPlay waits for play.
  void use(std::string_view path) {
    tap(path);
    player.awaitPlay();
  }

  QuotePlayer player{*this};
};

TEST(QuoteTutorial, TheFirstRightAnswerWinsAndLeadsToTheSecondQuote) {
  InQuote game{0};
  const int brilliance = user().Brilliance, coins = user().GameMoney;
  game.waitFor("quoteTutorial/guideFinger");
  EXPECT_FALSE(game.shows("top/shop"));
  // A wrong word in the tutorial plays the sound but is not counted: fail_times is still "0"
  // below.
  game.player.swipe("pest");
  EXPECT_EQ(game.timesPlayed("word_invalid"), 1);
  game.player.solve();
  game.player.goOn();
  game.player.awaitPlay();

  EXPECT_EQ(game.textOf("quote/level"), "QUOTE 2");
  EXPECT_TRUE(game.canTap("top/shop"));
  EXPECT_EQ(user().Brilliance, brilliance + 20);
  // The first quote pays brilliance but no coins, and it does not move the ad interval on.
  EXPECT_EQ(user().GameMoney, coins);
  EXPECT_EQ(user().curIntervalAccum, 0);
  EXPECT_EQ(game.sent("quote_game_victory").at(0)["fail_times"], "0");
}

TEST(QuoteTutorial, AQuickWinLeavesNoMaskBehind) {
  InQuote game{0};
  // Makes sure the mask is still on its way in, so that the win really interrupts the fade.
  ASSERT_LT(ui().uIQuoteTutorial->guideMask->color.a, 0.7f);
  game.player.solve();
  game.player.awaitVictory();
  EXPECT_EQ(ui().uIQuoteTutorial->guideMask->color.a, 0);
  EXPECT_EQ(ui().uIQuoteTutorial->guideWindow->scale.x, 0);
}

TEST(QuotePlay, AWinPaysOnceHoweverOftenNextIsTapped) {
  InQuote game{birdInHand};
  const int brilliance = user().Brilliance, coins = user().GameMoney;
  game.player.solve();
  game.player.awaitVictory();
  EXPECT_EQ(game.textOf("quote/brilliance"), std::to_string(brilliance + 20));
  EXPECT_TRUE(game.showsText("A bird in the hand is worth two in the bush."));
  game.tap("quote/next");
  // The second tap goes to a point on the screen. One step to QUOTE 5 and a single payment of 2
  // coins show that it had no effect.
  game.tapAt(Driver::centreOf(screen().nextBtn->node()));
  game.player.awaitPlay();

  EXPECT_EQ(game.timesPlayed("btn_star"), 2) << "once for the entry and once for next";
  EXPECT_EQ(game.textOf("quote/level"), "QUOTE 5");
  EXPECT_EQ(user().GameMoney, coins + 2);
}

TEST(QuotePlay, TheCoinsOfAWinArePaidWithItEvenIfTheGameClosesDuringTheirFlight) {
  for (const bool closes : {false, true}) {
    SCOPED_TRACE(closes);
    InQuote game{birdInHand};
    const int coins = user().GameMoney;
    game.player.solve();
    // Both branches must end with the same coins. The restart cuts the flight short, so the
    // payment has to be in the save already, while the counter at the top still shows the old sum
    // until the coins land.
    if (closes) {
      game.restart();
      EXPECT_EQ(user().quoteLevelProcess, birdInHand + 1);
    } else {
      EXPECT_EQ(game.textOf("top/coins"), std::to_string(coins)) << "before the coins land";
      game.player.awaitVictory();
    }
    EXPECT_EQ(user().GameMoney, coins + 2);
    EXPECT_EQ(game.textOf("top/coins"), std::to_string(coins + 2));
  }
}

TEST(QuotePlay, LettersHeldWhenAPopUpTakesTheScreenAreLetGoUnchecked) {
  for (const PopUp& popUp : unaskedPopUps) {
    // 0 solved runs the tutorial screen and 3 an ordinary one, so each pop-up is tried over both.
    for (const int solved : {0, birdInHand}) {
      SCOPED_TRACE(fmt::format("{} with {} solved", popUp.what, solved));
      InQuote game{solved};
      const std::string answer = game.player.answer();
      // Taken before the swipe, because a right answer moves the screen on to another blank.
      const int blank = QuotePlayer::screen()->blankIndex();
      const std::vector<Vec2> way = QuotePlayer::wayOf(answer);
      // The finger stays down over the whole word until after the pop-up opens, so the full answer
      // is held but not yet handed in.
      game.press(way[0]);
      for (const Vec2 point : way) game.moveTo(point);
      popUp.open(*QuotePlayer::screen());
      game.waitFor(popUp.button);
      // Back onto the letter before the last, which would take the last one back if the swipe still counted.
      const std::string held = QuotePlayer::screen()->preview->tipLetterText->text;
      game.moveTo(way[way.size() - 2]);
      EXPECT_EQ(QuotePlayer::screen()->preview->tipLetterText->text, held) << "a move under it";
      game.release();
      game.tap(popUp.button);
      game.waitUntilGone(popUp.dialog);

      EXPECT_EQ(QuotePlayer::screen()->preview->tipLetterText->text, "");
      // Letting go under the pop-up must neither reject the word nor accept it, so the blank stays
      // open.
      EXPECT_EQ(game.timesPlayed("word_invalid"), 0);
      EXPECT_FALSE(QuotePlayer::screen()->blanks().at(blank)->isCovered());
      game.player.swipe(answer);
      // The tutorial quote is won by one answer, while the other quote has two blanks and only
      // covers the first.
      game.waitUntil(
          [blank] {
            const QuoteScreen& shown = *QuotePlayer::screen();
            return shown.gameState == QuoteGameState::VICTORY || shown.blanks().at(blank)->isCovered();
          },
          "the answer to count");
    }
  }
}

TEST(QuotePlay, HintsAreFreeThenPaidThenLeadToTheShop) {
  InQuote game{birdInHand, 12, {.edit = [](GameUser& player) { player.GameMoney = 250; }}};
  // The first two hints are free and the next two cost 100 each, which leaves 50. Each hint gives
  // one letter, so four of them complete "bird" and the answer moves on to "hand".
  for (const int coinsLeft : {250, 250, 150, 50}) {
    game.use("quote/hint");
    EXPECT_EQ(user().GameMoney, coinsLeft);
  }
  EXPECT_THAT(user().quoteLevelState, ElementsAre(1, 0));
  EXPECT_EQ(game.player.answer(), "hand");

  // 50 coins do not buy a hint, so the shop opens and neither the coins nor the hint count of the
  // second blank change.
  game.tap("quote/hint");
  EXPECT_EQ(ui().uIShop->situation, "ShopFreeCoin2");
  game.use("shopDialog/close");
  EXPECT_EQ(user().GameMoney, 50);
  EXPECT_EQ(screen().blanks()[1]->hintCount(), 0);

  // Four tips for the four letters of "hand". The last one wins the quote, so it is a plain tap
  // followed by awaitVictory.
  user().quoteTips = 4;
  for (int hint = 0; hint < 3; ++hint) game.use("quote/hint");
  game.tap("quote/hint");
  game.player.awaitVictory();
  EXPECT_EQ(user().quoteLevelProcess, birdInHand + 1);
  // A win clears the saved state, so it cannot be applied to the next quote.
  EXPECT_THAT(user().quoteLevelState, IsEmpty());
}

TEST(QuotePlay, AHintThatIsPaidForOutlastsAGameClosedDuringItsFlight) {
  // Eight tips are exactly enough for the four letters of "bird" and the four of "hand".
  InQuote game{birdInHand, 12, {.edit = [](GameUser& player) { player.quoteTips = 8; }}};
  const auto closeDuringHint = [&game] {
    game.tap("quote/hint");
    // Shows that the hint is still flying when the game closes; otherwise the restart would prove
    // nothing.
    ASSERT_TRUE(screen().HintParticle->activeSelf());
    game.restart();
    game.player.enter();
  };
  closeDuringHint();
  EXPECT_EQ(game.textOf("quote/hintLetter"), "b");

  // With the one before, two hints and the interrupted one make four, so "bird" is complete after
  // the restart.
  for (int hint = 0; hint < 2; ++hint) game.use("quote/hint");
  closeDuringHint();
  EXPECT_EQ(game.player.answer(), "hand");

  // The interrupted hint is the last letter of the quote, so the win itself has to outlast the
  // restart.
  for (int hint = 0; hint < 3; ++hint) game.use("quote/hint");
  closeDuringHint();
  EXPECT_EQ(game.textOf("quote/level"), "QUOTE 5");
  EXPECT_EQ(user().quoteTips, 0);
}

TEST(QuotePlay, APlateOfOneLetterIsNotShuffled) {
  Game game{afterQuotes(birdInHand, 12)};
  // The first four quotes live in this list. It has to be changed before entering, so that the
  // screen is built from the new text with its single letter.
  ui().quoteTutorialDatas.at(birdInHand) = {"&1& bird", "Anon", {"A,a"}};
  QuotePlayer{game}.enter();
  game.tap("quote/shuffle");
  // Checked right after the tap, with no wait, so a shuffle that blocked swipes for a while would
  // show.
  EXPECT_TRUE(screen().takesSwipes());
}

TEST(QuotePlay, TheHintAndTheShuffledLettersFlyAtAnEvenPace) {
  InQuote game{birdInHand};
  game.tap("quote/hint");
  const std::vector<float> hint = stridesOf(game, *screen().HintParticle, 40);
  EXPECT_TRUE(evenPace(hint)) << testing::PrintToString(hint);
  game.player.awaitPlay();

  game.tap("quote/shuffle");
  const std::vector<GameLetter*>& letters = screen().currentPlate()->gameLetters;
  // Where each letter was in the frame before. std::exchange hands back the old position while
  // storing the new one, so each stride covers one frame.
  std::vector<Vec3> last;
  for (const GameLetter* letter : letters) last.push_back(letter->node().position());
  std::vector<std::vector<float>> strides(letters.size());
  for (int frame = 0; frame < 40; ++frame) {
    game.step();
    for (std::size_t at = 0; at < letters.size(); ++at) {
      const float stride = glm::distance(letters[at]->node().position(),
                                         std::exchange(last[at], letters[at]->node().position()));
      // Frames in which a letter stands still are left out, or the pauses before and after its
      // flight would count as an uneven pace.
      if (stride > 1e-5f) strides[at].push_back(stride);
    }
  }
  std::erase_if(strides, [](const auto& some) { return some.empty(); });
  // Letters that never moved are dropped above, but a shuffle has to move at least two, as one
  // letter alone has no spot to change to.
  EXPECT_GE(strides.size(), 2);
  for (const auto& letter : strides) EXPECT_TRUE(evenPace(letter)) << testing::PrintToString(letter);
}

TEST(QuotePlay, ShufflesNeverPutTwoLettersOnOneSpot) {
  InQuote game{birdInHand};
  const auto homes = letterPlaces();
  const auto wayAtFirst = Player::wayOf("BIRD", screen().currentPlate()->gameLetters);
  game.use("quote/shuffle");
  // Shows that the shuffle really moved letters; comparing the set of places alone would also pass
  // if nothing happened.
  EXPECT_NE(Player::wayOf("BIRD", screen().currentPlate()->gameLetters), wayAtFirst);
  for (int shuffle = 0; shuffle < 8; ++shuffle) {
    game.use("quote/shuffle");
    ASSERT_EQ(letterPlaces(), homes);
  }
  // The letters keep their homes, and go back to them when the plate opens again.
  for (const int blank : {1, 0}) {
    game.tap(screen().blanks()[blank]->node());
    game.player.awaitPlay();
  }
  EXPECT_EQ(Player::wayOf("BIRD", screen().currentPlate()->gameLetters), wayAtFirst);
  game.player.solve();
}

TEST(QuotePlay, SolvedBlanksAndHintsSurviveARestartAndAReplay) {
  InQuote game{birdInHand};
  game.use("quote/hint");
  // Leaves the first blank with one hint and solves the second out of order, so the save holds
  // both kinds of partial progress.
  game.tap(screen().blanks()[1]->node());
  game.player.swipe("hand");
  game.player.awaitPlay();
  game.restart();
  game.player.enter();

  game.tap("quote/chapters");
  // Replays a quote solved before, with a hint of its own, to show that a replay does not
  // overwrite the progress of the quote still open.
  game.use("quoteChapters/level2");
  const int brilliance = user().Brilliance;
  game.use("quote/hint");
  game.player.solve();
  game.player.goOn();
  game.player.awaitPlay();

  // A replay pays 5 brilliance instead of the 20 of a first win.
  EXPECT_EQ(user().Brilliance, brilliance + 5);
  EXPECT_EQ(user().quoteLevelProcess, birdInHand);
  EXPECT_EQ(game.player.answer(), "bird");
  EXPECT_EQ(game.textOf("quote/hintLetter"), "b");
  EXPECT_TRUE(screen().blanks()[1]->isCovered());
}

TEST(QuotePlay, ProgressSavedForAnotherQuotationIsDropped) {
  // The quote has two blanks. One saved state does not fit that number, and two solved ones would
  // leave nothing to play, so both are reset to zeros.
  for (const std::vector<int>& saved : {std::vector{1}, std::vector{1, 1}}) {
    InQuote game{birdInHand, 12, {.edit = [&](GameUser& player) {
                   player.quoteLevelState = player.quoteLevelTipState = saved;
                 }}};
    EXPECT_THAT(user().quoteLevelState, ElementsAre(0, 0));
    game.player.solve();
  }
}

TEST(QuotePlay, StatisticsAddUpOverSeveralVisits) {
  InQuote game{birdInHand};
  for (int visit = 0; visit < 2; ++visit) {
    // "rib" can be laid with the letters of BIRD but is not the answer, so each visit adds one
    // wrong try.
    game.player.swipe("rib");
    game.tap("quote/back");
    game.player.enter();
  }
  game.player.solve();
  EXPECT_EQ(game.sent("quote_game_victory").at(0)["fail_times"], "2");
  // The count goes back to zero with the win, so the next quote starts afresh.
  EXPECT_EQ(user().QuotePlayWrongCatch, 0);
}

TEST(QuotePlay, StatisticsSurviveAPauseThatEndsTheGame) {
  InQuote game{birdInHand};
  game.player.swipe("rib");
  // The pause is what gets the count saved before the game is killed.
  game.pause(1);
  game.kill();
  game.player.enter();
  game.player.solve();
  EXPECT_EQ(game.sent("quote_game_victory").at(0)["fail_times"], "1");
}

TEST(QuotePlay, AdsFallDueAfterFourWinsAndThenThree) {
  InQuote game{1};
  std::vector<int> due;
  for (int win = 1; win <= 7; ++win) {
    game.player.solve();
    // Read after the win and before going on, for each win separately. The first ad falls due
    // after four wins and the second three wins later, at the seventh.
    if (user().shouldADsShow) due.push_back(win);
    game.player.goOn();
  }
  EXPECT_THAT(due, ElementsAre(4, 7));
  EXPECT_EQ(user().OpenAds, 2);
}

TEST(QuotePlay, TheRaceCountsAWinAndOpensAboveTheScreen) {
  // Needs a clock on a race day. The race is opened and closed over the quote first, to show that
  // play goes on afterwards.
  InQuote game{birdInHand, 60, {.clock = day::race}};
  game.tap("quote/race");
  game.use("raceStandings/close");
  const int score = user().spellScore;
  game.player.solve();
  // The race score grows by the same 20 that a first win pays in brilliance.
  EXPECT_EQ(user().spellScore, score + 20);
}

}  // namespace
