/*
 * Drives the real game through its home screen, top bar, dialogs and chapter changes, and checks
 * what is shown, played and stacked. Most tests start at a chosen level, act by taps, the back key
 * or a Player, and let frames pass before they look. UIStack lists its names from bottom to top,
 * and several tests compare it with what is really visible. Things that are gone by the end of a
 * call are caught by an afterFrame hook.
 */
#include <gmock/gmock.h>

#include "meta/shop/DataOrder.h"
#include "shell/UICoinEff.h"
#include "shell/UITheme.h"
#include "shell/UITips.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Shopping.h"

using namespace testing;

namespace {

TEST(RewardFlights, ABurstLandsOnTheCounterWhichCountsUp) {
  // The counter sits elsewhere on each shape of screen: 9:16, 9:20 and 3:4.
  for (const glm::ivec2 size : {glm::ivec2{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
    auto game = Game::atLevel(5, {.size = size});
    UICoinEff& flights = *ui().uICoinEff;
    user().addMoney(800);
    flights.CreVideoFlty({-0.6f, -1, 90});

    // The first coin's sound marks its landing, so the coin must be within two units of the
    // counter's centre in this very frame.
    game.waitUntil([&] { return game.timesPlayed("ui_coin_single") > 0; }, "the first coin");
    const Vec2 counter = Driver::centreOf(ui().uITop->ImageShop->node());
    EXPECT_LT(glm::distance(Driver::centreOf(flights.rewardCoiin[0]->node()), counter), 2);
    game.wait(0.25f);
    // The player had 200 coins and got 800. A quarter of a second after the first landing the
    // counter must be under way but not yet at 1000.
    EXPECT_THAT(std::stoi(game.textOf("top/coins")), AllOf(Gt(200), Lt(1000)));

    game.wait(1);
    EXPECT_EQ(game.textOf("top/coins"), "1000");
    EXPECT_EQ(ui().uITop->CoinBar->size(), Vec2(342, 120));
    EXPECT_EQ(game.timesPlayed("ui_coin_single"), 11);
    EXPECT_FALSE(game.shows("flights/burst"));
  }
}

TEST(RewardFlights, EachSingleCoinIsCreditedOnceAndGoesBackToThePool) {
  auto game = Game::atLevel(5);
  bool arrived = false;
  user().addMoney(26);
  for (int i = 0; i < 25; ++i) ui().uICoinEff->CreExtraFly({0, 0, 90}, 0.68f, 0.06f);
  ui().uICoinEff->CreQuoteCoinFly({0, 0, 90}, 0.55f, 0, [&arrived] { arrived = true; });
  game.wait(1);
  // The 25 extra coins have landed on top of the first 200, and the quote coin is still on its
  // way. Its callback and the last coin come within the next half second.
  EXPECT_EQ(game.textOf("top/coins"), "225");
  EXPECT_FALSE(arrived);
  game.wait(0.5f);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(user().GameMoney, 226);
  // All 25 + 1 coins are back under the pool, none lost and none returned twice.
  EXPECT_EQ(ui().coinPool->childCount(), 26);
}

TEST(TopBar, TheShopEndsTheAdsGuideAndTheBackKeyTheShop) {
  auto game = Game::atLevel(5);
  ui().uITop->isAdsGuideShow = true;
  ui().uITop->CheckAdsGuideShow();
  // The second call must not put the guide on the stack again, and the back key must not take it
  // off.
  ui().uITop->CheckAdsGuideShow();
  game.back();
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome", "AdsGuide"));

  game.tap("top/shop");
  // A second tap must not stack the shop twice. Opening it has also removed the guide's name.
  game.tap("top/shop");
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome", "UIShop"));
  game.back();
  game.waitUntil([] { return !ui().UIStack.contains("UIShop"); }, "the shop to close");
}

TEST(BackKey, LeavesAloneWhatLiesUnderTheDialogOnTop) {
  {
    // The name editor keeps no name on the stack.
    auto game = Game::atLevel(74, {.edit = [](GameUser& player) { player.isShowRename = true; }});
    game.tap("home/profile");
    game.waitFor("nameEditor");
    game.back();
    game.wait(1);
    // The stack has the profile on top although the editor covers it, so a back key that went by
    // the stack alone would close the profile here.
    EXPECT_TRUE(game.shows("nameEditor") && ui().UIStack.isTop("uIActivityEntry"));
    game.tap("nameEditor/close");
    game.waitUntilGone("nameEditor");
    game.back();
    game.waitUntil([] { return ui().UIStack.isTop("UIHome"); }, "the profile to close");
  }
  // A purchase announced at the start lies over what home opens after it.
  auto game = Game::atLevel(30, {.edit = [](GameUser& player) {
                              player.showQuoteTip = player.quoteNeedGuide = true;
                              player.quoteGuideMode = "B";
                              world().store.setString(DataOrder::SaveName, R"({"orderList":[
                                  {"orderId":"a","produceName":"vantory_0001","status":2}]})");
                            }});
  // The tips are on top of the stack, but the purchase result covers them. The back key must leave
  // them alone until the purchase has been collected.
  ASSERT_THAT(ui().UIStack.names(), ElementsAre("uIPayResult", "UIHome", "UITips"));
  game.back();
  game.wait(1);
  EXPECT_TRUE(game.shows("tips"));
  collect(game);
  game.back();
  game.waitUntilGone("tips");
}

TEST(TopBar, AnEmptyStackHasNothingOnTop) {
  auto game = Game::atLevel(5);
  ui().UIStack.remove("UIHome");
  game.back();
  game.tap("top/shop");
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIShop"));
}

TEST(Tips, ATipShownOverAnotherLeavesNoNameBehindAndTheRankTipOpensTheRanks) {
  auto game = Game::atLevel(30);
  // Both tips are shown without a frame between them, so the second replaces the first before it
  // could close by itself.
  for (const int type : {UITips::Quote, UITips::Rank}) {
    ui().uITips->Show();
    ui().uITips->Init(type);
  }
  game.wait(0.5f);
  EXPECT_FALSE(game.shows("tips/quote"));
  game.tap("tips/rank/ok");
  game.waitUntilGone("tips");
  // A name left behind by the replaced tip would show up between these two.
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome", "UIRank"));
}

TEST(Theme, TheChapterCardLeadsToTheNextLandscapeAndColours) {
  auto game = Game::atLevel(20);
  Player player{game};
  const LevelMap& second = ui().gameMap->levelMaps[1];
  bool announced = false;
  // The card has gone again when playLevels returns, so each frame is looked at and `|=` keeps a
  // single sighting.
  game.afterFrame = [&] { announced |= game.shows("chapterCard") && game.showsText(second.Title); };
  player.playLevels();

  EXPECT_TRUE(announced);
  EXPECT_FALSE(game.shows("chapterCard"));
  EXPECT_EQ(ui().uITheme->gameBkg->sprite.name(), second.sections[0].picture);
  EXPECT_EQ(ui().uITheme->gradientBkg->gradient->from, second.leftColor);
  EXPECT_TRUE(game.shows("theme/particles/leaves"));
}

TEST(Theme, ANewSectionsCardGivesTheChaptersRangeAndTheWinCountsTowardsTheGift) {
  auto game = Game::atLevel(4);
  Player player{game};
  std::vector<std::string> card;
  game.afterFrame = [&] {
    // Only the first frame with the card is kept; later frames leave the texts as they are.
    if (card.empty() && game.shows("chapterCard"))
      card = {game.textOf("chapterCard/section"), game.textOf("chapterCard/levels")};
  };
  player.playLevels();
  // The first chapter's second section runs from level 5 to 12, and the card shows the chapter's levels.
  const LevelMap& first = ui().gameMap->levelMaps[0];
  EXPECT_THAT(
      card, ElementsAre(first.sections[1].title, fmt::format("LEVEL {}-{}", first.minLevel, first.maxLevel)));

  // The bar under the section's title is the gift box's: the first opened at level 4, the next at 10.
  player.playLevels(5);
  player.enterLevel();
  player.solve();
  player.awaitVictory();
  EXPECT_EQ(game.textOf("victory/progress/count"), first.sections[1].title + " 6/6");
}

TEST(LastLevel, ItsWinLeadsHomeWhereItCanBeReplayed) {
  constexpr int last = 17'780;
  auto game = Game::atLevel(last, {.edit = [](GameUser& player) { player.removeAD = true; }});
  ASSERT_EQ(ui().gameMap->levelCount(), last);
  // The assertion leaves only this hook, not the test, but it still marks the test as failed.
  game.afterFrame = [&game] { ASSERT_FALSE(game.shows("chapterCard")); };
  Player player{game};
  // The second round starts from a restart, which shows that the finished game offers the same
  // level again and that winning it twice does not raise levelProcress past the last level.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(game.textOf("home/play"), "LEVEL 17780");
    player.enterLevel();
    player.solve();
    player.awaitVictory();
    EXPECT_EQ(game.textOf("game/next"), "HOME");
    player.tap("game/next");
    player.waitUntil([&game] { return game.canTap("home/play"); }, "the home screen");
    EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome"));
    EXPECT_EQ(user().levelProcress, last);
    game.restart();
  }
}

TEST(Ads, NothingIsAskedForOnceTheyAreRemoved) {
  auto game = Game::atLevel(30, {.edit = [](GameUser& player) { player.removeAD = true; }});
  ui().ShowAds([] { ADD_FAILURE() << "the callback ran"; });
  game.wait(3);
  // No service is named, so the entries of all of them are searched.
  EXPECT_THAT(game.sent("ad_full_times"), IsEmpty());
}

}  // namespace
