/*
 * Drives whole games through interstitials, banners, rewarded videos and app options, with the
 * remote config and faults chosen for each test. Results are read from what is on screen, from the
 * events the services recorded and from the player's data. Most waits give a load, a retry or a
 * notice time to finish, so their lengths belong to what is being checked.
 */
#include "sdk/ads/AdSdk.h"
#include "services/Settings.h"
#include "tests/sdk/AdGame.h"
#include "tests/support/Game.h"
#include "tools/driver/Interruptions.h"
#include "tools/driver/Shopping.h"

using namespace testing;
using VelmoraSDK::AdSdk;

namespace {

// Brings an interstitial at every win, where the set-up without it takes three.
constexpr const char* alwaysAnAd = "times=1;video_cap=100";

// Wins 3 and 6 bring an ad and the other four bring none. An open ad must hold the game's clock
// still, so the time is compared exactly after a wait of six seconds.
TEST(Interstitials, EveryThirdNextShowsOneAndStopsTheGame) {
  AdGame game{{.config = {{"full_opts", "admob_f=1"}, {"app_opts", "rate_pop=0"}}}};
  for (int win = 1; win <= 6; ++win) {
    ASSERT_EQ(game.winAndGoOn(), win % 3 == 0 ? "testAd" : "") << win;
    if (win % 3 != 0) continue;
    const double stoppedAt = world().time.now;
    game.wait(6);
    EXPECT_EQ(world().time.now, stoppedAt);
    EXPECT_THAT(game.reachableButtons(), SizeIs(2)) << "its poster and its cross";
    // The first ad is closed by its cross and the second by the back key, so both ways out are
    // covered.
    if (win == 3) game.tap("testAd/close");
    else game.back();
  }
  game.player.enterLevel();
  EXPECT_FALSE(game.shows("adLoading"));
  EXPECT_THAT(game.sent("ad_opened"), SizeIs(4)) << "the facade and the provider each report it";
  EXPECT_THAT(game.sent("af_admob_ad_view"), SizeIs(2));
  // The sum over both ads.
  EXPECT_FLOAT_EQ(user().adValue, 0.016f);
}

// Two rounds, because a notice that showed just once would pass a single one.
TEST(Interstitials, TheLoadingNoticeShowsEachTime) {
  AdGame game{
      {.config = {{"full_opts_extra", alwaysAnAd}, {"full_opts", "fb_f=1"}, {"app_opts", "ad_loading=2"}}}};
  for (int win = 0; win < 2; ++win) {
    game.winAndGoOn();
    EXPECT_TRUE(game.shows("adLoading"));
    game.tap("testAd/close");
  }
  EXPECT_THAT(game.sent("ad_opened"), SizeIs(2));
}

TEST(Interstitials, NoneOpensOverPlayOnceAReturnToTheGameHasEndedTheWait) {
  AdGame game{
      {.config = {
           {"full_opts_extra", alwaysAnAd}, {"full_opts", "admob_f=1"}, {"app_opts", "ad_loading=3"}}}};
  EXPECT_EQ(game.winAndGoOn(), "");
  ASSERT_TRUE(game.shows("adLoading"));
  // Leaves the game and comes back while the notice is still up. The ad that was waited for must
  // then be dropped, or it would open later on top of the level; the five seconds below give it
  // the chance to.
  game.pause(0.5f);
  game.waitUntilGone("adLoading");
  game.wait(5);
  EXPECT_FALSE(game.shows("testAd"));
  EXPECT_THAT(game.sent("ad_opened"), IsEmpty());
  // Solving the level shows that the dropped ad has left nothing in the way of play.
  game.player.solve();
}

TEST(Interstitials, PlayGoesOnWhateverTheServicesDo) {
  const std::pair<const char*, const char*> faults[] = {
      {"core", "fail"},
      {"core", "hang"},
      {"ads.config", "hang"},
      {"consent", "hang"},
      {"ads.primary.init", "hang"},
      {"ads.primary.load", "fail"},
      {"ads.primary.load", "hang"},
      {"ads.primary.show", "fail"},
      {"ads.primary.show", "hang"},
  };
  const auto playsOn = [](AdSetup setup) {
    // Replaces the whole config, so a caller can vary just the faults and the offline switch.
    setup.config = {{"full_opts_extra", alwaysAnAd}, {"full_opts", "admob_f=1"}};
    AdGame game{setup};
    EXPECT_EQ(game.winAndGoOn(), "");
    int callbacks = 0;
    game.player.enterLevel();
    // Asks directly, so that the callback can be counted. It has to come once within 5.5 seconds:
    // none would leave the caller waiting behind a hanging service, and two would make it go on
    // twice.
    ui().ShowAds([&callbacks] { ++callbacks; });
    game.wait(5.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(game.shows("adLoading"));
    game.player.solve();
  };
  playsOn({.offline = true});
  for (const auto& [name, mode] : faults) {
    SCOPED_TRACE(name);
    playsOn({.faults = {{name, mode}}});
  }
}

// With loading broken, each of the six placements gives up after three failures. Once the faults
// are lifted, asking for a video makes the primary provider load again, while the secondary one
// stays without.
TEST(Providers, TryThreeTimesAndOnlyThePrimaryOneRecovers) {
  AdGame game{{.faults = {{"ads.primary.load", "fail"}, {"ads.secondary.load", "fail"}}}};
  for (const char* event : {"ADBanner:Fail:admob", "ADInterstitial:Fail:admob", "ADRewardVideo:Fail:admob",
                            "ADBanner:Fail:fb", "ADInterstitial:Fail:fb", "ADRewardVideo:Fail:fb"})
    EXPECT_THAT(game.sent(event), SizeIs(3)) << event;

  faults() = {};
  // Asking while nothing is loaded answers no and starts a load. The second question comes before
  // the first load has ended, and the overlap must still leave a video ready half a second later.
  EXPECT_FALSE(AdSdk::Instance().IsVideoReady());
  EXPECT_FALSE(AdSdk::Instance().IsVideoReady()) << "and the two loads overlap";
  game.wait(0.5f);
  EXPECT_TRUE(AdSdk::Instance().IsVideoReady());
  EXPECT_THAT(game.sent("ADRewardVideo:Loaded:fb"), IsEmpty());
}

TEST(Providers, RemoteBiddingSwitchesToItsOwnListAndWeights) {
  const AdGame game{{.config = {{"bidding_opts", "admob=1"}, {"ad_provider_abid", "admob=1;admobbid=1"}}}};
  std::vector<std::string> units;
  // Collected in the order of the requests, which the check below holds to: banner, interstitial,
  // then video.
  for (const auto& request : game.sent("request")) units.push_back(request["unit"]);
  EXPECT_THAT(units, ElementsAre("bid-banner", "bid-full", "bid-video"));
}

TEST(Banner, TheHeaviestShowsWithinItsStripAndComesBackAfterAPause) {
  // The weights are 1 and 2, and the provider with 2 is the one whose banner must show.
  AdGame game{{.config = {{"banner_opts", "admob_b=1;fb_b=2"}}}};
  game.player.enterLevel();
  EXPECT_TRUE(game.showsText("Network B"));
  const Node& banner = game.waitFor("banner");
  // The limit is 150 canvas units above the lower edge, turned into pixels by the scale; at a
  // scale of 1.5 the top of the banner may lie at 225 pixels at most.
  EXPECT_LE(banner.toScreen(banner.rect().max).y, 150 * ui().uiCanvas->scaleFactor());

  // The banner has to go at once with the pause, but may take half a second to come back.
  world().setPaused(true);
  EXPECT_FALSE(game.shows("banner"));
  game.wait(0.5f);
  world().setPaused(false);
  game.wait(0.5f);
  EXPECT_TRUE(game.showsText("Network B"));
}

// Leaves the tutorial half done and takes it up again from home, since that second way in must not
// bring a banner either. Once the tutorial is finished, a level entered from home does show one.
TEST(Banner, StaysAwayFromTheTutorialTakenAgainFromHome) {
  AdGame game{{.level = 0}};
  game.tap("sheet/allow");
  game.waitFor("firstGuide");
  game.wait(1);
  EXPECT_FALSE(game.shows("banner"));
  game.player.swipe("WHO");
  game.tap("tutorial/back");
  game.tap("home/play");
  game.waitFor("firstGuide");
  game.wait(1);
  EXPECT_FALSE(game.shows("banner"));

  game.player.solve();
  game.tap("tutorial/next");
  game.player.enterLevel();
  game.tap("game/back");
  game.tap("home/play");
  game.player.enterLevel();
  EXPECT_TRUE(game.shows("banner"));
}

// Checks the purchase in the same run and again after a restart, so it must have been stored and
// not just applied to the open screen.
TEST(AdRemoval, BuyingItEndsBannersAndInterstitials) {
  AdGame game{{.config = {{"full_opts_extra", alwaysAnAd}}}};
  game.player.enterLevel();
  ASSERT_TRUE(game.shows("banner"));
  askFor(game, "vantory_remove_ads");
  pay(game);
  collect(game);
  EXPECT_FALSE(game.shows("banner"));
  EXPECT_EQ(game.winAndGoOn(), "");
  game.restart();
  EXPECT_EQ(game.winAndGoOn(), "");
  EXPECT_FALSE(game.shows("banner"));
}

TEST(AdRemoval, ThatCameAnotherWayKeepsTheBannerAwayToo) {
  AdGame game;
  game.player.enterLevel();
  // Set without any purchase, so the banner has to follow the flag itself. One frame must be
  // enough.
  user().removeAD = true;
  game.step();
  EXPECT_FALSE(game.shows("banner"));
  game.pause(60);
  // After a minute away the layer must be empty, which rules out a banner that was loaded anew and
  // merely hidden.
  EXPECT_EQ(world().root().find("bannerLayer")->childCount(), 0);
}

// With a cap of 1, three requests earn two rewards. The third shows no video, hence the check
// before watching; the wait gives the next video time to load.
TEST(Videos, ARunAllowsOneMoreThanTheCap) {
  AdGame game{{.config = {{"full_opts_extra", "video_cap=1"}}}};
  int rewards = 0;
  for (int asked = 0; asked < 3; ++asked) {
    AdSdk::Instance().ShowRewardedVideo([&rewards] { ++rewards; });
    if (game.shows("testVideo")) watchVideo(game);
    game.wait(0.5f);
  }
  EXPECT_EQ(rewards, 2);
}

// Nothing is offered right after the start, but a video comes after 11 minutes. A restart 5
// minutes later is too early, and 6 more make 11 again. The moment of the last video must
// therefore outlive the run.
TEST(Videos, TheMenuVideoWaitsItsIntervalAcrossRuns) {
  AdGame game;
  const auto offered = [&game] {
    AdSdk::Instance().ShowSwitchMenuVideo();
    return game.shows("testVideo");
  };
  EXPECT_FALSE(offered());
  game.pause(11 * 60);
  EXPECT_TRUE(offered());
  game.restart(5 * 60);
  EXPECT_FALSE(offered());
  game.restart(6 * 60);
  EXPECT_TRUE(offered());
}

TEST(AppOptions, ARedirectReachesOnlyTheOpener) {
  // The redirect happens while the game boots, so a temporary game is enough to read it from. The
  // address carries its own equals sign as %3D, because a plain one would be taken for part of the
  // option syntax.
  const auto opened = [](const std::string& url) {
    return AdGame{{.config = {{"app_opts", "force_redirect=1;redirect_url=" + url}}}}.openedAddresses();
  };
  EXPECT_THAT(opened("market://details?id%3Da.b"), ElementsAre("market://details?id=a.b"));
  EXPECT_THAT(opened("file:///etc/passwd"), IsEmpty());
  EXPECT_THAT(opened("mailto:a@b.c%3Fbody%3Dx"), IsEmpty()) << "mail goes only to the game's own address";
}

TEST(AppOptions, ThisVersionCanBeSparedAds) {
  // The version is copied out of a first game, which is gone before the second one starts.
  const std::string version = [] {
    const AdGame game;
    return settings().version;
  }();
  const AdGame game{{.config = {{"app_opts", "skip_ad=" + version + ";contact_email=a@b.c"}}}};
  EXPECT_THAT(game.sent("request"), IsEmpty());
  // The other options still count: sparing this version the ads must not lose the contact address.
  EXPECT_EQ(AdSdk::Instance().GetContactEmail(), "a@b.c");
}

TEST(AdLog, HoldsNoKeyAndNoHost) {
  // Begins before the game is made, so that the lines of the boot are captured as well.
  const engine::log::Capture log;
  const AdGame game{{.config = {{"admob_ids", "app_key=s3cret;admob_b=unit"}, {"fb_ids", "app_key=s3cret"}}}};
  // Proves that the ids were logged at all; without it the checks for absent text would pass on an
  // empty log.
  EXPECT_TRUE(log.contains("idBanner: unit"));
  EXPECT_FALSE(log.contains("s3cret"));
  EXPECT_FALSE(log.contains(settings().attributionKey));
  EXPECT_FALSE(log.contains(settings().contentUrl));
}

}  // namespace
