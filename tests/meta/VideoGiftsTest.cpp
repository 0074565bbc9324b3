/*
 * Plays the two video rewards, the timed gift in a level and the coins offered on leaving the
 * shop, through the game's own buttons, and checks what they pay and how long the gift then waits.
 * A fixture runs the payments under two network settings, and the other tests start a game of
 * their own. They move the clock, restart, pause or kill the game, then compare the wait with what
 * it was, read from the label on screen or from the player's record.
 */
#include "meta/videos/TimeGiftRewad.h"
#include "tests/sdk/AdGame.h"
#include "tools/driver/Interruptions.h"

using namespace testing;

namespace {

/// The seconds that the countdown shows.
int secondsToWait(AdGame& game) {
  // "4:05" gives 60 * 4 + 5 = 245.
  const std::string shown = game.textOf("timedGift/waiting");
  const auto colon = shown.find(':');
  return 60 * std::stoi(shown.substr(0, colon)) + std::stoi(shown.substr(colon + 1));
}

/// Runs with the video weights of each network in turn.
class VideoGifts : public TestWithParam<const char*> {
 protected:
  VideoGifts() { game.player.enterLevel(); }

  void closeVideoEarly() {
    game.waitFor("testVideo");
    game.wait(2);
    game.tap("testVideo/close");
    game.wait(4);
  }

  AdGame game{{.config = {{"video_opts", GetParam()}}}};
  // Declared after `game`, as members are initialised in that order: the balance is read from the
  // started game, before the constructor's body enters the level.
  const int coins = user().GameMoney;
};

INSTANTIATE_TEST_SUITE_P(Networks, VideoGifts, Values("admob_v=1", "fb_v=1"));

TEST_P(VideoGifts, TheTimedGiftPaysOnceAndThenCountsDown) {
  game.tap("timedGift/claim");
  closeVideoEarly();
  EXPECT_EQ(user().GameMoney, coins);

  game.tap("timedGift/claim");
  watchVideo(game);
  // The amount is drawn at random, so it is read from the dialog, without the sign before its
  // digits.
  const int paid = engine::parseInt(game.textOf("videoReward/amount").substr(1)).value();
  EXPECT_EQ(user().GameMoney, coins + paid);
  game.tap("videoReward/collect");
  game.waitUntilGone("videoReward");
  // The gift is waiting now, so this tap must start no video. The single `ad_finished` also shows
  // that the video closed early did not count as finished.
  game.tap("timedGift/claim");
  EXPECT_FALSE(game.shows("testVideo"));
  EXPECT_THAT(game.sent("ad_finished"), SizeIs(1));

  game.restart();
  game.player.enterLevel();
  EXPECT_EQ(user().GameMoney, coins + paid);
  // With "4:05" on show this waits 244 seconds.
  game.wait(static_cast<float>(secondsToWait(game) - 1));
  EXPECT_EQ(game.textOf("timedGift/waiting"), "0:01");
  game.wait(1);
  EXPECT_TRUE(game.shows("timedGift/ready"));
}

TEST_P(VideoGifts, LeavingTheShopOffersCoinsThatArePaidOnce) {
  game.tap("top/shop");
  game.tap("shopDialog/close");
  game.tap("freeCoins/watch");
  closeVideoEarly();
  EXPECT_EQ(user().GameMoney, coins);

  game.tap("freeCoins/watch");
  watchVideo(game);
  game.tap("freeCoins/collect");
  game.waitUntilGone("freeCoins");
  EXPECT_EQ(user().GameMoney, coins + 25);
  EXPECT_EQ(game.sent("ad_showed").at(0)["ad_situation"], "ShopFreeCoin1");
  game.player.solve();
}

TEST(TimedGift, SaysSoWhenThereIsNoVideo) {
  AdGame game{{.offline = true}};
  game.player.enterLevel();
  game.tap("timedGift/claim");
  game.wait(0.5f);
  EXPECT_TRUE(game.showsText("Cannot Connect to Video Server"));
  EXPECT_TRUE(game.shows("timedGift/ready"));
}

/// Claims the timed gift of the level on show.
void claimTimedGift(AdGame& game) {
  game.tap("timedGift/claim");
  watchVideo(game);
  game.tap("videoReward/collect");
  game.waitUntilGone("videoReward");
}

TEST(TimedGift, AClockMovedEitherWayNeitherShortensNorLengthensTheWait) {
  AdGame game;
  game.player.enterLevel();
  claimTimedGift(game);
  game.wait(10);
  int left = secondsToWait(game);
  ASSERT_LT(left, TimeGiftRewad::recoverTime - 10);
  // `left` stays the same for all three jumps, as just one frame passes after each; the tolerance
  // of 1 covers the rounding to whole seconds.
  for (const double jump : {-23.0, -3600.0, 3600.0}) {
    SCOPED_TRACE(jump);
    world().clock.jump(jump);
    game.step();
    EXPECT_NEAR(secondsToWait(game), left, 1);
  }
  // With 200 seconds left, a reading from 194 to 200 passes. `left` is then read again, so that
  // the second start is measured from the first.
  for (const double away : {-600.0, 86'400.0}) {
    SCOPED_TRACE(away);
    game.restart(away);
    game.player.enterLevel();
    // Only the seconds of the start itself have passed.
    EXPECT_NEAR(secondsToWait(game), left - 3, 3) << "the wait goes on across a start";
    left = secondsToWait(game);
  }
  game.wait(TimeGiftRewad::recoverTime);
  EXPECT_TRUE(game.shows("timedGift/ready"));
}

TEST(TimedGift, AClockPutBackAndForwardGivesNoMoreClaimsThanOneLeftAlone) {
  AdGame game;
  game.player.enterLevel();
  int claims = 0;
  for (int round = 0; round < 2; ++round) {
    claimTimedGift(game);
    ++claims;
    game.restart(-engine::DateTime::secondsPerDay);
    game.player.enterLevel();
    game.wait(TimeGiftRewad::recoverTime + 1);
    // Not asserted here: a gift that is not ready lowers the total, which has to reach two claims
    // in each of the two rounds.
    if (game.shows("timedGift/ready")) {
      claimTimedGift(game);
      ++claims;
    }
    game.restart(2 * engine::DateTime::secondsPerDay);
    game.player.enterLevel();
    EXPECT_FALSE(game.shows("timedGift/ready")) << "round " << round;
    // Lets the wait run out, so that the next round can begin with a claim.
    game.wait(TimeGiftRewad::recoverTime + 1);
  }
  EXPECT_EQ(claims, 4) << "as many as a clock left alone allows in that play";
}

TEST(TimedGift, AKillTakesBackNoMoreThanTenSecondsOfTheWait) {
  AdGame game;
  game.player.enterLevel();
  claimTimedGift(game);
  // Played in the level, then on the home screen where the widget is not on, for seconds that end at
  // several moments between two saves; a pause saves all of it.
  const auto kept = [&game](const char* where, float played, bool pause) {
    SCOPED_TRACE(fmt::format("{} for {} s", where, played));
    const double before = user().timedGiftWait;
    game.wait(played);
    if (pause) {
      game.pause(0);
      game.wait(0.1f);
    }
    const double waited = before - user().timedGiftWait;
    game.kill();
    // Shows that the wait ran down during play, without which the limits below would prove
    // nothing. A failure here leaves the lambda, not the test.
    ASSERT_GT(waited, played - 0.5);
    // The start that follows counts its own seconds.
    const double takenBack = user().timedGiftWait + world().time.realNow - (before - waited);
    // With 188 s left at the kill, and 192 s left 3 s into the next start, the record had held
    // 195, so 7 s came back. Below zero, the kill would have shortened the wait.
    EXPECT_LE(takenBack, pause ? 0.2 : 10);
    EXPECT_GT(takenBack, -0.1);
  };
  for (const float played : {31.7f, 12.6f, 8.9f}) {
    // A kill ends on the home screen, so the level is entered anew each time, and the runs at home
    // need no step before them.
    game.player.enterLevel();
    kept("in the level", played, false);
  }
  for (const float played : {14.3f, 3.4f}) kept("at home", played, false);
  game.player.enterLevel();
  kept("paused in the level", 27.5f, true);
  kept("paused at home", 27.5f, true);
  game.player.enterLevel();
  EXPECT_NEAR(secondsToWait(game), user().timedGiftWait, 1);
}

TEST(TimedGift, PaysMoreToAKeenViewer) {
  const AdGame game;
  const auto draws = [](bool keen) {
    std::vector<int> amounts(2000);
    user().specialVideoModel = keen;
    std::ranges::generate(amounts, TimeGiftRewad::getRewrad);
    return amounts;
  };
  const auto plain = draws(false);
  EXPECT_THAT(plain, Each(AllOf(Ge(25), Lt(200))));
  // 1420 of 2000 is a share of 71 %. The spread of such a count is about 20, so a margin of 100
  // hardly ever fails by chance.
  EXPECT_NEAR(std::ranges::count_if(plain, [](int amount) { return amount < 50; }), 1420, 100);
  EXPECT_THAT(draws(true), Each(AllOf(Ge(50), Lt(200))));
}

}  // namespace
