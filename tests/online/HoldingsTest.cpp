/*
 * Checks the sentence that changeBetween builds from two GameUser records, the one to be restored
 * and the current one. Each case alters a copy of the same starting record and compares the whole
 * text, so wording, order and punctuation all count.
 */
#include <gmock/gmock.h>

#include "foundation/GameUser.h"
#include "online/cloud/Holdings.h"

namespace {

TEST(Holdings, ARestoresChangeNamesEachKindByItsFigureAndItsNumber) {
  struct Case {
    std::function<void(GameUser& after)> change;
    const char* said;
  };
  // Losses come before gains, and a kind that did not change goes unnamed.
  const Case cases[] = {
      {[](GameUser& after) { after.GameMoney -= 1; }, "Restoring takes away 1 coin."},
      {[](GameUser& after) {
         after.promotebEE -= 1234;
         after.levelProcress += 1;
       },
       "Restoring takes away 1,234 bees, and brings 1 level."},
      {[](GameUser& after) {
         after.promoteTip -= 2;
         after.promoteHummer -= 3;
         after.removeAD = false;
         after.butterflyId.pop_back();
       },
       "Restoring takes away 2 hints, 3 hammers, ad-free play and 1 butterfly."},
      {[](GameUser& after) {
         // The starting record already holds a prize of 500 coins and 1 bee, yet only the 2 added
         // rockets are named, because the text tells differences and not totals.
         after.rocketGiftNum += 2;
         after.quoteLevelProcess += 40;
       },
       "Restoring brings 40 solved quotes and the race prize (2 rockets)."},
      {[](GameUser& after) {
         after.coinGiftNum -= 500;
         after.beeGiftNum -= 1;
         after.InActivityCollectPupa += 3;
       },
       "Restoring takes away the race prize (500 coins, 1 bee), and brings 3 pupas."},
  };
  GameUser now;
  now.GameMoney = 5000;
  std::tie(now.promoteTip, now.promoteHummer, now.promotebEE) = std::tuple(10, 10, 2000);
  now.removeAD = true;
  now.butterflyId = {3, 4};
  std::tie(now.coinGiftNum, now.beeGiftNum) = std::tuple(500, 1);
  for (const auto& [change, said] : cases) {
    GameUser after = now;
    change(after);
    EXPECT_EQ(changeBetween(after, now), said);
  }
}

}  // namespace
