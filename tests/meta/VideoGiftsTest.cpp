#include "meta/videos/TimeGiftRewad.h"
#include "tests/sdk/AdGame.h"
#include "tools/driver/Interruptions.h"

using namespace testing;

namespace {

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
  const int coins = user().GameMoney;
};

INSTANTIATE_TEST_SUITE_P(Networks, VideoGifts, Values("admob_v=1", "fb_v=1"));

TEST_P(VideoGifts, TheTimedGiftPaysOnceAndThenCountsDown) {
  game.tap("timedGift/claim");
  closeVideoEarly();
  EXPECT_EQ(user().GameMoney, coins);

  game.tap("timedGift/claim");
  watchVideo(game);
  const int paid = engine::parseInt(game.textOf("videoReward/amount").substr(1)).value();
  EXPECT_EQ(user().GameMoney, coins + paid);
  game.tap("videoReward/collect");
  game.waitUntilGone("videoReward");
  game.tap("timedGift/claim");
  EXPECT_FALSE(game.shows("testVideo"));
  EXPECT_THAT(game.sent("ad_finished"), SizeIs(1));

  game.restart();
  game.player.enterLevel();
  EXPECT_EQ(user().GameMoney, coins + paid);
  world().clock.set(engine::Clock::toLocal(user().lastPlayTime + 139));
  game.step();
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

TEST(TimedGift, AClockPutBackWaitsOneSpanAtMost) {
  AdGame game;
  game.player.enterLevel();
  game.tap("timedGift/claim");
  watchVideo(game);
  game.tap("videoReward/collect");
  game.waitUntilGone("videoReward");
  for (const double back : {-23.0, -3600.0}) {
    SCOPED_TRACE(back);
    world().clock.jump(back);
    game.step();
    EXPECT_EQ(game.textOf("timedGift/waiting"), "2:20");
    game.wait(10);
    EXPECT_EQ(game.textOf("timedGift/waiting"), "2:10");
  }
  game.restart(-600);
  game.player.enterLevel();
  EXPECT_THAT(game.textOf("timedGift/waiting"), AnyOf("2:20", "2:19"));
  game.wait(60);
  game.restart();
  game.player.enterLevel();
  EXPECT_THAT(game.textOf("timedGift/waiting"), testing::StartsWith("1:"))
      << "the wait goes on across a start";
  game.wait(TimeGiftRewad::recoverTime + 1);
  EXPECT_TRUE(game.shows("timedGift/ready"));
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
  EXPECT_NEAR(std::ranges::count_if(plain, [](int amount) { return amount < 50; }), 1420, 100);
  EXPECT_THAT(draws(true), Each(AllOf(Ge(50), Lt(200))));
}

}  // namespace
