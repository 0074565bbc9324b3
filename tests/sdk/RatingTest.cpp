/*
 * Wins levels in a booted game and watches when the rating prompt comes, where each answer leads
 * and what the prompt sets off. The interval comes from the remote config, and its count is
 * carried from run to run, so the tests mix wins with restarts.
 */
#include "sdk/rating/RateController.h"
#include "shell/UITop.h"
#include "tests/sdk/AdGame.h"

using namespace testing;
using VelmoraSDK::RateController;

namespace {

/// Wins a level, and tells whether the prompt came before the next button could be pressed.
bool promptsAfterAWin(AdGame& game) {
  game.player.enterLevel();
  game.player.solve();
  // Waits for whichever comes first; waiting for the prompt alone would fail at each win without
  // one.
  game.player.waitUntil([&game] { return game.shows("rate") || game.canTap("next"); }, "the victory panel");
  game.wait(1);
  return game.shows("rate");
}

TEST(Rating, AppearsAtItsIntervalOverRunsAndThenNeverAgain) {
  // A win asks twice: when the gift bar has grown, and before the next button shows.
  AdGame game{{.config = {{"app_opts", "rate_pop=4"}, {"ad_opts", ""}}}};
  // The first win brings the count to 2 and the second, after a restart, to the interval of 4.
  EXPECT_FALSE(promptsAfterAWin(game));
  game.restart();
  ASSERT_TRUE(promptsAfterAWin(game));
  EXPECT_FALSE(game.canTap("next"));
  game.tap("rate/close");
  game.restart();
  // Two more wins ask four times, enough for another interval if the closed prompt did not count
  // as final.
  for (int win = 0; win < 2; ++win) {
    EXPECT_FALSE(promptsAfterAWin(game));
    game.player.goOn();
  }
}

TEST(Rating, OnlyGoodStarsLeadToTheStore) {
  // Closing counts as 0 stars and settles the matter like an answer. The sizes below are compared
  // with a bool: one store visit for 4 stars, none for 0 or 3.
  for (const auto& [button, stars] : {std::pair{"close", 0}, {"star3", 3}, {"star4", 4}}) {
    AdGame game{{.config = {{"app_opts", "rate_pop=1"}}}};
    ASSERT_TRUE(promptsAfterAWin(game));
    game.tap(fmt::format("rate/{}", button));
    game.waitUntilGone("rate");
    EXPECT_TRUE(RateController::Instance().rated());
    EXPECT_EQ(game.sent("rate_stars").at(0).properties.at(0).value, PropertyValue{stars});
    EXPECT_EQ(game.openedAddresses().size(), stars == 4);
    EXPECT_EQ(game.sent("fa_good_rate").size(), stars == 4);
  }
}

TEST(Rating, TheFirstPromptReleasesHeldAdsAndBringsTheGiftForward) {
  AdGame game{{.config = {{"app_opts", "rate_pop=1;ad_after_rate=1"}},
               .store = {{RateController::saveKey, "not a record"}},
               .level = 7}};
  ASSERT_TRUE(promptsAfterAWin(game));
  // Banners are held back until the prompt has been dealt with; the short pause further down lets
  // one in.
  EXPECT_FALSE(game.shows("banner"));
  EXPECT_EQ(user().firstShowNewGiftHand, 8);
  EXPECT_TRUE(ui().uITop->isAdsGuideShow);
  game.tap("rate/star2");
  game.waitUntilGone("rate");
  game.pause(1);
  game.waitFor("banner");
}

}  // namespace
