/*
 * Plays out the rules that the player's record applies to coins, boosters, gift boxes, the piggy
 * bank, ads and login days. The tests call methods on the shared user() and compare its fields,
 * and the events in the analytics journal, with exact numbers. Progress mostly comes from winUpTo,
 * which wins levels in order, so a later call in a test builds on the wins before it. Time is the
 * world's clock, which a test sets or moves by hand.
 */
#include <climits>

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/LevelGift.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using testing::ElementsAre;

class RecordRules : public FoundationTest {
 protected:
  // The gift tests take their numbers from this table: boxes at levels 4, 10 and 15 make bars of
  // 4, 6 and 5 wins.
  RecordRules() {
    levelGifts() = {{.level = 4, .coin = 50, .point = 1.25f},
                    {.level = 10, .hint = 1, .bee = 2, .point = 2},
                    {.level = 15, .rocket = 1, .point = 3}};
  }

  // Wins the current level again and again until the progress is reached, so a target already
  // passed does nothing and targets within a test must rise. The loop ends because a win raises
  // levelProcress.
  static void winUpTo(int progress) {
    while (user().levelProcress < progress) user().passLevel(user().levelProcress);
  }
};

TEST_F(RecordRules, CoinsAndBrillianceAreReportedAndStayInRange) {
  // addMoney goes by the size of the amount: -40 turns 200 into 240, and the event tells the
  // balance from before the addition.
  user().addMoney(-40);
  EXPECT_EQ(user().GameMoney, 240);
  EXPECT_EQ(user().GameWaitAddMOneyPool, 40);
  EXPECT_THAT(sent("coin_get").at(0).properties,
              ElementsAre(Property{"game_id", "n000000"}, Property{"item_get_num", 40},
                          Property{"current_num", 200}));

  // Spending 300 of 240 stops at zero instead of leaving a debt.
  user().increaseMoney(300);
  EXPECT_EQ(user().GameMoney, 0);
  EXPECT_EQ(sent("coin_use").at(0)["LEFT_COIN"], "0");

  // INT_MIN has no positive counterpart in an int, so these calls would overflow if they simply
  // negated it. The balance must end at INT_MAX, not wrap.
  user().addMoney(INT_MIN);
  user().addExtarMoney(5);
  user().increaseMoney(INT_MIN);
  EXPECT_EQ(user().GameMoney, INT_MAX);

  user().Brilliance = INT_MAX - 1;
  // Brilliance less this standard is far beyond an int, so the month's tally has to stop at
  // INT_MAX.
  user().BrillianceStandardPerMonth = INT_MIN;
  user().passLevel(user().levelProcress);
  EXPECT_EQ(user().Brilliance, INT_MAX);
  EXPECT_EQ(user().accumPerMonth, INT_MAX);
}

TEST_F(RecordRules, BoostersComeFromStockBeforeCoins) {
  // The first two uses empty the starting stock of two and leave the coins alone; the next two
  // cost 100 each. The fifth finds neither stock nor coins, and reports nothing.
  for (const int coinsLeft : {200, 200, 100, 0}) {
    ASSERT_TRUE(user().usePromote(user().promoteTip, user().promoteTipCost));
    user().increaseTip();
    EXPECT_EQ(user().GameMoney, coinsLeft);
  }
  EXPECT_FALSE(user().usePromote(user().promoteTip, user().promoteTipCost));
  EXPECT_EQ(sent("booster_count").size(), 4U);

  user().levelProcress = 90;
  user().unlockAllPromote();
  EXPECT_FALSE(user().firstShowRocket);
  user().levelProcress = 50;
  user().unlockAllPromote();
  EXPECT_TRUE(user().firstShowRocket && user().firstShowHummer);
  EXPECT_EQ(user().firstShowAllPromoteIndex, 50);
}

TEST_F(RecordRules, FirstWinsFillAndOpenTheGiftBoxes) {
  winUpTo(1);
  EXPECT_EQ(user().gift, Vec2(1, 4));
  EXPECT_EQ(user().BrilliancePool, 6);

  winUpTo(4);
  EXPECT_TRUE(user().openGift);
  EXPECT_EQ(user().GameMoney, 250);
  EXPECT_EQ(user().BrilliancePool, 7);

  winUpTo(10);
  EXPECT_EQ(user().gift, Vec2(6, 6));
  EXPECT_EQ(user().promotebEE, 2);
  EXPECT_EQ(user().promoteTip, 2);

  // Past the last entry the boxes go on 5 wins apart, the distance from 10 to 15: one opens at 20,
  // and 22 is 2 wins into the next bar of 5.
  winUpTo(22);
  EXPECT_FALSE(user().openGift);
  EXPECT_EQ(user().gift, Vec2(2, 5));
  EXPECT_EQ(user().BrilliancePool, 9);
  EXPECT_EQ(user().uploadMetaDataLevelProgress, 10);
  EXPECT_EQ(user().monthlyBestAccum, user().Brilliance);
}

TEST_F(RecordRules, AReplayChangesOnlyTheGiftBar) {
  winUpTo(10);
  user().openGift = false;
  // What the replay should leave: the full bar of 6 is emptied and takes the size of the next box,
  // 15 - 10 = 5. Comparing the whole record as text shows that nothing else moved.
  user().gift = {0, 5};
  const std::string expected = GameUser::GetMyDataWithJson();
  user().openGift = true;
  user().gift = {6, 6};
  user().passLevel(9);
  EXPECT_EQ(GameUser::GetMyDataWithJson(), expected);
}

TEST_F(RecordRules, ProgressIntroducesEachFeatureAtItsLevel) {
  // The levels must rise, because winUpTo cannot go back to check the level just before an
  // introduction.
  const std::pair<int, bool GameUser::*> introductions[]{
      {6, &GameUser::isShowAvaterandRank}, {24, &GameUser::isShowRankGuide},
      {32, &GameUser::ShowPiggyBank},      {40, &GameUser::isShouldShowFBLoginGuide},
      {64, &GameUser::firstShowHummer},    {80, &GameUser::firstShowRocket}};
  for (const auto& [progress, flag] : introductions) {
    winUpTo(progress - 1);
    EXPECT_FALSE(user().*flag) << progress;
    winUpTo(progress);
    EXPECT_TRUE(user().*flag) << progress;
  }
  winUpTo(82);
  for (const char* milestone : {"af_lv12", "af_lv20", "af_lv50", "af_lv80", "fa_lv80"})
    EXPECT_EQ(sent(milestone).size(), 1U) << milestone;
}

TEST_F(RecordRules, ThePiggyBankOpensFillsAndIsSold) {
  user().textPiggyTimeMoney();
  winUpTo(32);
  EXPECT_EQ(user().piggyBankMoney, 225);
  EXPECT_TRUE(user().isFirstShowPiggyBank(31));
  EXPECT_FALSE(user().isFirstShowPiggyBank(31));
  EXPECT_FALSE(user().PiggyBankShow(5));

  winUpTo(38);
  EXPECT_FALSE(user().CheckBankIsFull());
  // The clock is read before the win that fills the bank and jumps after it, so an equal stamp at
  // level 41 shows that later wins do not restart the countdown.
  const auto filledAt = world().clock.unixTime();
  winUpTo(39);
  world().clock.jump(500);
  winUpTo(41);
  EXPECT_EQ(user().piggyBankMoney, 1450);
  EXPECT_EQ(user().StarPigCountTime, filledAt);

  user().resetPiggyBank();
  user().PiggyBanLevelUp();
  winUpTo(42);
  EXPECT_EQ(user().piggyBankMoney, 125);
  EXPECT_EQ(user().StarPigCountTime, 0);
}

TEST_F(RecordRules, OnlyVideosInQuickSuccessionTurnSpecial) {
  // The pause of 100 breaks the run. The second video then starts a new one, which turns special
  // at its third video, the fourth in all.
  for (const auto& [pause, special] : {std::pair{0, false}, {100, false}, {30, false}, {30, true}}) {
    world().clock.jump(pause);
    user().addSpecialVideo();
    EXPECT_EQ(user().specialVideoModel, special);
  }
}

TEST_F(RecordRules, AdRevenueIsReportedAsItsSumsPassTheirMarks) {
  user().addAdsValue(12'000, "", "reward");
  EXPECT_EQ(sent("Total_Ads_Revenue").at(0)["value"], "0.012");
  EXPECT_EQ(sent("af_total_ads_Revenue_0001").size(), 1U);
  EXPECT_EQ(sent("AdLTV_OneDay_InitFail").size(), 1U);
  EXPECT_TRUE(sent("Total_Ads_Revenue_01").empty());

  // 12'000 and 90'000 millionths add up to 0.102, which passes the mark of 0.1 that 0.012 had not
  // reached.
  user().addAdsValue(90'000, "", "reward");
  EXPECT_EQ(sent("Total_Ads_Revenue_01").size(), 1U);
  EXPECT_FLOAT_EQ(user().adValue, 0.102f);
}

TEST_F(RecordRules, RetentionIsReportedOnceOnItsDays) {
  world().clock.set({2023, 1, 30, 12});
  user().saveGAday();
  user().SetLoginDatas();
  // These dates lie 1, 3, 7 and 30 days after 30 January, across the ends of two months. The
  // numbers below are days of the month, so they start again at 1 in February.
  EXPECT_THAT(user().loginDates, ElementsAre("23-01-31", "23-02-02", "23-02-06", "23-03-01"));
  EXPECT_THAT((std::array{user().saveGaDay, user().D0, user().D1, user().D7}), ElementsAre(30, 31, 1, 7));

  // A date that cannot be read must not stop the later ones: 2 February is still found as the
  // third day, and the second call does not report it again.
  user().loginDates[0] = "garbled";
  world().clock.set({2023, 2, 2, 20});
  user().SendAFFALoginDateEvent();
  user().SendAFFALoginDateEvent();
  EXPECT_EQ(service<AnalyticsJournal>().named("start_game_3_day_retention", "app").size(), 1U);
}

}  // namespace
