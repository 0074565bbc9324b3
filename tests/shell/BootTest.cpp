/*
 * Boots whole games and checks where they end up: the tutorial for a new player, home for one who
 * has won a level, and a fatal error when a table is missing. The missing-table test builds its
 * own resource folder out of links and compares the stored record before and after. The last test
 * repeats the start on several screen shapes.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/device/Failure.h"
#include "shell/UITheme.h"
#include "shell/UITop.h"
#include "shell/UIloading.h"
#include "tests/support/Game.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

TEST(Boot, ANewPlayerGoesFromTheBarToTheTutorial) {
  // The boot is left to the test, so that its frames can be counted.
  auto game = Game::newPlayer({.boot = false});
  game.waitUntil([] { return ui().uIloading->IsEnd(); }, "the boot");
  EXPECT_THAT(game.frames(), AllOf(Ge(102), Le(153)));
  game.wait(1);

  EXPECT_EQ(ui().UIStack.top(), "UIGameGuide");
  EXPECT_EQ(game.textOf("top/coins"), "200");
  EXPECT_EQ(user().ABTEXT, "BTEXT");
  EXPECT_THAT(game.sent("loading_success"), SizeIs(1));
  EXPECT_THAT(game.sent("first_game_start_time"), SizeIs(1));
  EXPECT_THAT(game.sent("quote_player"), IsEmpty());

  // The second start must see a known player: the first-start event stays away and the other one
  // takes its place.
  game.restart();
  EXPECT_THAT(game.sent("first_game_start_time"), IsEmpty());
  EXPECT_THAT(game.sent("quote_player"), SizeIs(1));
}

TEST(Boot, AWonLevelLeadsHomeEvenWithTheGuideStillDue) {
  auto game = Game::atLevel(2, {.edit = [](GameUser& player) { player.needGuide = true; }});
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome"));
  // Going back from home must not bring up the guide that is still due.
  game.back();
  game.wait(1);
  EXPECT_THAT(ui().UIStack.names(), ElementsAre("UIHome"));
}

// Makes real folders but links the files, so that a test can remove one without touching the
// shipped resources. A folder is visited before its contents, so it exists by the time they are
// linked.
fs::path linkResourcesInto(const fs::path& folder) {
  const fs::path shipped = engine::Resources::ofThisProgram();
  for (const auto& entry : fs::recursive_directory_iterator{shipped}) {
    const fs::path link = folder / entry.path().lexically_relative(shipped);
    if (entry.is_directory()) fs::create_directories(link);
    else fs::create_symlink(entry, link);
  }
  return folder;
}

// Opens the store anew, so the values come from the disk and not from a running game.
std::pair<std::string, std::string> storedRecord(const fs::path& dataDir) {
  const engine::Store store{dataDir};
  return {store.getString("key_useInfo"), store.getString("key_useInfo_s")};
}

TEST(Boot, AMissingTableEndsTheGameAndLeavesTheRecordUntouched) {
  // Both a first run and the migration of an older record would change it.
  const Start veteran{.level = 2, .edit = [](GameUser& player) { player.version = 140218; }};
  const ::TempDir resources;
  const ::TempDir scratch;
  // A short-lived driver supplies a full set of options; just the resource and data folders are
  // replaced afterwards.
  Options options = Driver{prepare({}, scratch.path())}.options();
  options.device.resourceDir = linkResourcesInto(resources.path());
  const auto boot = [&options] {
    const auto broken = app::makeWorld(options, {1080, 1920});
    // 200 frames outlast the boot, which takes 153 at most for a new player.
    for (int i = 0; i < 200; ++i) broken->frame(engine::Time::nominalDelta);
  };

  for (const auto& [missing, start] : {std::pair{"MapData/GiftBox.csv", veteran},
                                       {"MapData/Game_leveldata.csv", Start{}},
                                       {"LevelB/Velmorabase_level_group_0_1.json", veteran},
                                       {"MapData/UI_leveldata.csv", Start{}}}) {
    SCOPED_TRACE(missing);
    const ::TempDir data;
    // Each case gets fresh data, while the resource folder is shared and loses one more file every
    // time.
    options.device.dataDir = prepare(start, data.path()).dataDir;
    const auto before = storedRecord(data.path());
    // Each is read before the one removed last.
    ASSERT_TRUE(fs::remove(resources / missing));

    // The message names the table without its extension, as in MapData/GiftBox.
    const std::string name = fs::path{missing}.replace_extension();
    EXPECT_THAT(boot, ThrowsMessage<engine::FatalError>(HasSubstr(name + " is missing")));
    // An unchanged record means that the player can start again once the table is back.
    EXPECT_EQ(storedRecord(data.path()), before);
  }
}

TEST(Boot, EveryScreenShapeIsCoveredAndKeepsTheCounterInView) {
  for (const auto& [size, topInset] : {std::pair{glm::ivec2{1080, 1920}, 0},
                                       {{1080, 2400}, 100},
                                       {{1536, 2048}, 0},
                                       {{1200, 1920}, 0},
                                       {{1400, 2000}, 0}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    auto game = Game::atLevel(5, {.size = size});
    // The bar moves down by the inset: 100 on the second screen, 0 on the others.
    EXPECT_EQ(ui().uITop->node().offsetMax().y, -topInset);
    EXPECT_TRUE(game.canTap("top/shop"));
    for (const Node* picture : {ui().homeBgRect, &ui().uITheme->node()}) {
      // Both pictures must reach the lower left corner and the upper right one, with half a pixel
      // allowed for rounding. At 1080 by 2400 the upper right corner has to lie beyond 1079.5 and
      // 2399.5.
      const Vec2 lowerLeft = picture->toScreen(picture->rect().min);
      const Vec2 beyond = picture->toScreen(picture->rect().max) - Vec2{size};
      EXPECT_LT(std::max(lowerLeft.x, lowerLeft.y), 0.5f);
      EXPECT_GT(std::min(beyond.x, beyond.y), -0.5f);
    }
  }
}

}  // namespace
