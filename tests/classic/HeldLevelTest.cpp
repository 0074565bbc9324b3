#include <gmock/gmock.h>

#include "classic/game/UIGame.h"
#include "engine/host/Offscreen.h"
#include "meta/shop/UIShop.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Screens.h"

namespace {

class HeldLevel : public testing::TestWithParam<glm::ivec2> {};

// On an event day the pupa counter swings for ever, on any day the timed gift's FREE button rocks: loops
// that a level's scene makes for itself, which no one marked as decoration.
TEST_P(HeldLevel, ItsDecorationHoldsStillBehindASettledShopOnAnEventDayAndAQuietOne) {
  struct Case {
    const char* name;
    int level;
    engine::DateTime clock;
    bool event;
  };
  for (const Case& each :
       {Case{"an event day", 874, day::butterflies, true}, Case{"a quiet day", 25, day::quiet, false}}) {
    auto game = Game::atLevel(each.level, {.clock = each.clock, .size = GetParam()});
    Player{game}.enterLevel();
    ASSERT_EQ(ui().uIGame->activityObj->activeInScene(), each.event) << each.name;
    ASSERT_TRUE(ui().uIGame->TimeGiftContent->activeInScene()) << each.name;
    // A second of the live level and of the level again after the shop tells as much as three did.
    const int level = framesDrawnIn(game, 1);
    EXPECT_GT(level, 30) << each.name;

    game.tap("top/shop");
    game.waitUntil([] { return ui().uIShop->state() == UIDialog::ReadyState::IDLE; }, "the shop to open");
    game.wait(0.5f);
    EXPECT_LT(framesDrawnIn(game, 3), 3) << each.name;

    game.tap("shopDialog/close");
    game.waitUntilGone("shopDialog");
    EXPECT_GT(framesDrawnIn(game, 1), level - 10) << each.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeldLevel, testing::ValuesIn(screenShapes),
                         [](const auto& shape) { return shapeName(shape.param); });

class PlayedLevel : public testing::TestWithParam<glm::ivec2> {};

// The cells, the wheel's letters and the line move and grow as a board is played, and their pictures in
// the atlas are made as they are drawn: at the larger screens, those of one level filled their room twice.
TEST_P(PlayedLevel, FillsTheAtlasAtMostOnceFromTheFirstSwipeToTheVictoryPanel) {
  auto game = Game::atLevel(25, {.size = GetParam()});
  Player player{game};
  player.enterLevel();
  const int before = game.offscreen().atlasRefills();
  game.afterFrame = [&] { game.offscreen().drawChanges(); };
  player.solve();
  player.awaitVictory();
  game.wait(3);
  EXPECT_LE(game.offscreen().atlasRefills() - before, 1);
}

INSTANTIATE_TEST_SUITE_P(LargeShapes, PlayedLevel,
                         testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{1536, 2048}),
                         [](const auto& shape) { return shapeName(shape.param); });

class PlayedMinute : public testing::TestWithParam<glm::ivec2> {};

// A new player's first minute: the tutorial, its victory panel and the levels after it, a word every second
// and a half, each screen with cells and buttons of its own sizes. Those of the screens left behind filled
// the pictures' room and emptied it, with the pictures in use, several times a minute.
TEST_P(PlayedMinute, FillsTheAtlasAtMostOnceFromTheTutorialOn) {
  constexpr std::int64_t minute = 60 * 60;
  auto game = Game::newPlayer({.size = GetParam()});
  Player player{game};
  const std::int64_t began = game.frames();
  const int before = game.offscreen().atlasRefills();
  game.afterFrame = [&] { game.offscreen().drawChanges(); };
  const auto playing = [&] { return game.frames() - began < minute; };
  int levels = 0;
  while (playing()) {
    player.enterLevel();
    while (!Player::missingWords().empty() && playing()) {
      game.wait(1.5f);
      player.waitUntil([] { return Player::wheelIsFree() || Player::missingWords().empty(); }, "the wheel");
      if (!Player::missingWords().empty()) player.swipe(Player::missingWords().at(0));
    }
    if (!playing()) break;
    player.awaitVictory();
    game.wait(1.5f);
    player.goOn();
    ++levels;
  }
  game.afterFrame = {};
  EXPECT_GE(levels, 4) << "the tutorial and the levels after it";
  EXPECT_LE(game.offscreen().atlasRefills() - before, 1);
}

// A minute takes about a minute to draw, and several at the larger shapes, where it is played by hand.
INSTANTIATE_TEST_SUITE_P(Shapes, PlayedMinute, testing::Values(glm::ivec2{540, 960}),
                         [](const auto& shape) { return shapeName(shape.param); });

}  // namespace
