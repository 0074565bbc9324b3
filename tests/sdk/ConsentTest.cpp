/*
 * Follows the player's consent from the first start to its effect on ad requests and attribution,
 * including failing consent services, a sampled roll-out and an older dialog. Recorded requests to
 * the primary provider serve as the sign that ads have started. Several tests start the game
 * again, because an answer has to hold in the next run too.
 */
#include "sdk/SDKControl.h"
#include "sdk/consent/AdLogicManager.h"
#include "sdk/consent/UIGDPRConfirmDialog.h"
#include "tests/sdk/AdGame.h"

using namespace testing;

namespace {

bool adsStarted(const Game& game) { return !game.sent("request", "ads.primary").empty(); }

TEST(Consent, EitherAnswerLeadsToABannerAndIsAskedForOnce) {
  for (const char* answer : {"sheet/allow", "sheet/no thanks"}) {
    // Level 0 stands for a new player, who has yet to be asked.
    AdGame game{{.level = 0}};
    EXPECT_FALSE(adsStarted(game));
    EXPECT_THAT(game.sent("af_star_game"), IsEmpty());
    game.tap(answer);
    game.wait(1);
    EXPECT_TRUE(adsStarted(game));
    EXPECT_THAT(game.sent("af_star_game"), SizeIs(1));

    game.player.enterLevel();
    game.player.playLevels(1);
    // The answer must come from storage now, with no second sheet.
    game.restart();
    EXPECT_FALSE(game.shows("sheet"));
    game.player.enterLevel();
    EXPECT_TRUE(game.shows("banner"));
  }
}

TEST(Consent, OnlyARefusalKeepsAdsAndAttributionAway) {
  for (const auto& [fault, starts] :
       {std::pair{"consent.update", true}, {"consent.form", true}, {"consent.permission", false}}) {
    AdGame game{{.faults = {{fault, "fail"}}, .level = 0}};
    // Some of these faults can keep the sheet from appearing, so it is answered just where it
    // shows.
    if (game.shows("sheet")) game.tap("sheet/allow");
    game.wait(1);
    EXPECT_EQ(adsStarted(game), starts) << fault;
    // The size is compared with a bool: true demands exactly one start, false none.
    EXPECT_EQ(game.sent("start", "attribution").size(), starts) << fault;
  }
}

TEST(Consent, TheSampleHoldsUntilTheRateChanges) {
  const auto asked = [](const std::string& rate) {
    // The store holds a draw of 1 made at rate 1. The same rate keeps that draw and asks. The
    // other rates force a new one with a certain outcome, so the test does not hang on luck: -5
    // and 0 never ask, 150 does.
    const AdGame game{{.config = {{"app_opts", "show_cmp=;show_cmp=" + rate}},
                       .store = {{"cmp_cache_rate", "1"}, {"cmp_cache_val", "1"}},
                       .level = 0}};
    return game.shows("sheet");
  };
  EXPECT_TRUE(asked("1"));
  EXPECT_FALSE(asked("-5"));
  EXPECT_FALSE(asked("0"));
  EXPECT_TRUE(asked("150"));
}

TEST(Consent, DisagreeingInTheOlderDialogAsksForPlainAds) {
  AdGame game{{.store = {{"GDPRConfirm", "{broken"}}}};
  EXPECT_EQ(game.sent("request", "ads.primary").at(0)["npa"], "") << "an unreadable record counts as none";
  DialogBase::Create<VelmoraSDK::UIGDPRConfirmDialog>(*SDKControl::instance()->uiRoot)->Show();
  game.tap("adConsent/disagree");
  EXPECT_FALSE(game.shows("adConsent"));
  // Ends the run abruptly, so the refusal must have been saved when the button was pressed.
  game.kill();
  // Without a request the loop below would check nothing and still pass.
  ASSERT_TRUE(adsStarted(game));
  for (const auto& request : game.sent("request", "ads.primary")) EXPECT_EQ(request["npa"], "1");
}

TEST(DevToolkit, OpensOnlyForADeveloperAndActsAtTheNextStart) {
  EXPECT_FALSE(AdGame{}.shows("adTools"));

  AdGame game{{.store = {{"testDeviceHash", "abc"}}, .developer = true}};
  // The switches are stored by the save button and take effect after the restart.
  for (const char* button : {"adTools", "testAds", "testBidding", "adToolkit/save"}) game.tap(button);
  game.restart();
  EXPECT_EQ(game.sent("test_device").at(0)["device"], "abc");
  EXPECT_THAT(game.sent("request", "ads.primary").at(0)["unit"], StartsWith("ca-app-pub-"));
  EXPECT_THAT(game.sent("ADBanner:Loaded:admobbid"), SizeIs(1));
  EXPECT_THAT(game.sent("ADAdmobBidding:Ready:TestBidder"), SizeIs(1));
  EXPECT_THAT(game.sent("request", "ads.secondary"), IsEmpty());

  game.tap("adTools");
  game.tap("adToolkit/reset");
  EXPECT_EQ(world().exitRequested(), engine::World::Exit::Quit);
  game.restart();
  // Seeing the consent sheet again shows that the reset has cleared the stored answer.
  EXPECT_TRUE(game.shows("sheet/allow"));
}

}  // namespace
