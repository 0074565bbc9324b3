#include <gmock/gmock.h>

#include "classic/game/UIGame.h"
#include "engine/host/Offscreen.h"
#include "meta/shop/UIShop.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

namespace {

int framesDrawnIn(Game& game, float seconds) {
  int drawn = 0;
  game.afterFrame = [&] { drawn += game.offscreen().drawChanges() ? 1 : 0; };
  game.wait(seconds);
  game.afterFrame = {};
  return drawn;
}

// On an event day the pupa counter swings for ever, on any day the timed gift's FREE button rocks: loops
// that a level's scene makes for itself, which no one marked as decoration.
TEST(HeldLevel, ItsDecorationHoldsStillBehindASettledShopOnAnEventDayAndAQuietOne) {
  struct Case {
    const char* name;
    int level;
    engine::DateTime clock;
    bool event;
  };
  for (const Case& each :
       {Case{"an event day", 874, day::butterflies, true}, Case{"a quiet day", 25, day::quiet, false}}) {
    auto game = Game::atLevel(each.level, {.clock = each.clock, .size = {540, 960}});
    Player{game}.enterLevel();
    ASSERT_EQ(ui().uIGame->activityObj->activeInScene(), each.event) << each.name;
    ASSERT_TRUE(ui().uIGame->TimeGiftContent->activeInScene()) << each.name;
    const int level = framesDrawnIn(game, 3);
    EXPECT_GT(level, 30) << each.name;

    game.tap("top/shop");
    game.waitUntil([] { return ui().uIShop->state() == UIDialog::ReadyState::IDLE; }, "the shop to open");
    game.wait(0.5f);
    EXPECT_LT(framesDrawnIn(game, 3), 3) << each.name;

    game.tap("shopDialog/close");
    game.waitUntilGone("shopDialog");
    EXPECT_GT(framesDrawnIn(game, 3), level - 10) << each.name;
  }
}

}  // namespace
