/*
 * Plays the butterfly event from end to end: levels earn pupas, pupas become butterflies that
 * hatch onto the tree, and a full scene gives way to another in the next run. EventGame opens the
 * screens, and the record is checked beside what they show.
 */
#include <gmock/gmock.h>

#include "tests/butterfly/EventGame.h"
#include "tools/driver/Player.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

TEST(ButterflyJourney, LevelsEarnAButterflyThatSurvivesARestart) {
  EventGame game{[](GameUser& player) { player.firstGuideToButterUI = true; }, 71};
  Player player{game};
  player.enterLevel();
  for (int level = 0; user().ActivityCollectButterfly == 0; ++level) {
    // Stops the test if ten levels bring no butterfly, instead of playing on forever.
    ASSERT_LT(level, 10);
    if (level > 0) player.goOn();
    // Read before the level is solved, to compare with what the solving adds to the count.
    const int carried = static_cast<int>(user().pupaList.size());
    const int before = user().pupaCount;
    EXPECT_GT(carried, 0);
    player.solve();
    EXPECT_EQ(user().pupaCount, before + carried);
  }

  game.tap("tips/butterflies/ok");
  game.hatchAll();
  EXPECT_THAT(game.idsOnTree(), ElementsAre(0));
  game.tap("butterflies/play");
  player.enterLevel();
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIGame"));

  game.restart();
  player.tap("home/butterflyButton");
  EXPECT_THAT(game.idsOnTree(), ElementsAre(0));
  EXPECT_FALSE(game.shows("hatching"));
}

TEST(ButterflyJourney, FiftyHatchesCompleteASceneAndTheNextRunOpensAnother) {
  EventGame game;
  user().addActivityPupa(50 * butterflies::pupasPerButterfly);
  game.openTree();
  game.hatchAll();
  game.wait(4);
  EXPECT_EQ(game.stage(), 7);
  EXPECT_THAT(game.idsOnTree(), UnorderedElementsAreArray(user().butterflyId));
  int hatches = 0;
  // A butterfly of level n stands for 2^n hatches, since two of a level merge into one of the
  // next: levels 5, 4 and 1 would make 32 + 16 + 2 = 50.
  for (const int level : user().butterflyLevel) hatches += 1 << level;
  EXPECT_EQ(hatches, 50);
  EXPECT_EQ(user().butterActicity, 0);

  // A week later the next run is on, with a new scene that starts from stage 0.
  game.restart(7 * engine::DateTime::secondsPerDay);
  game.closePoster();
  game.openTree();
  EXPECT_EQ(game.textOf("butterflies/title"), "VANGORN FOREST");
  EXPECT_EQ(game.stage(), 0);
}

}  // namespace
