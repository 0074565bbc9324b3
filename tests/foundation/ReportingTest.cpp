/*
 * Checks which analytics events a played game files, and how often. One test enters levels through
 * the driver's Player; the other earns ad revenue directly.
 */
#include <gmock/gmock.h>

#include "foundation/Analytics.h"
#include "online/FirebaseManager.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

using namespace testing;

namespace {

TEST(Reporting, ALevelsStartIsFiledUnderItsStage) {
  for (const auto& [level, key] :
       {std::pair{1701, "Game_Start:S6:Level_01701"}, {2601, "Game_Start:S3:Level_02601"}}) {
    auto game = Game::atLevel(level);
    Player{game}.enterLevel();
    EXPECT_THAT(game.sent(key), SizeIs(1)) << key;
  }
}

TEST(Reporting, ARevenueRankIsReportedOnceADay) {
  auto game = Game::atLevel(5);
  // With the mark at 0.5, earnings of 0.3, 0.6 and 0.9 give one report, at 0.6. After refreshLTV
  // the sum starts again, so 0.6 passes the mark anew.
  FirebaseManager::Instance().AdLTV_OneDay_Top10Percent = 0.5;
  const auto reportsAfterEarning = [&game](int micros) {
    user().addAdsValue(micros, "", "reward");
    return game.sent(TAEvent::AdLTV_OneDay_Top10Percent, "product").size();
  };
  EXPECT_EQ(reportsAfterEarning(300'000), 0U);
  EXPECT_EQ(reportsAfterEarning(300'000), 1U);
  EXPECT_EQ(reportsAfterEarning(300'000), 1U);
  user().refreshLTV();
  EXPECT_EQ(reportsAfterEarning(600'000), 2U);
}

}  // namespace
