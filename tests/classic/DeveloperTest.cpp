/*
 * Opens the developer panel with a typed key and uses it to jump between levels, win one and fetch
 * dictionary words. The level check is also called directly on small hand-made levels, and its
 * findings are read from the captured log. Word fetching runs against a local server, so the test
 * decides each answer and can inspect the requests.
 */
#include <gmock/gmock.h>

#include "classic/developer/CheatLevel.h"
#include "engine/device/Files.h"
#include "services/Settings.h"
#include "shell/catalogue/GameLevel.h"
#include "tests/support/Game.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/Player.h"

using namespace testing;

namespace {

TEST(DeveloperTools, AreAbsentForPlayers) {
  auto game = Game::atLevel(5);
  game.type("l");
  EXPECT_FALSE(game.shows("developer"));
}

TEST(DeveloperTools, CheckTheLevelsJumpAndWin) {
  auto game = Game::atLevel(5, {.developer = true});
  expectLoggedError("Star Check");
  expectLoggedError("FIND COMPLETE");
  game.type("l");

  // The first three entries must leave the player at home, which the next pass checks. The one
  // valid entry therefore comes last. It counts from zero, so 41 opens LEVEL 42.
  for (const std::string typed : {"-1", "999999", "x", "41"}) {
    EXPECT_TRUE(ui().UIStack.isTop("UIHome"));
    game.tap("developer/dev");
    game.waitFor("developer/field").get<TextInput>()->text = typed;
    game.tap("developer/jump");
    game.wait(1);
  }
  EXPECT_EQ(game.textOf("game/level"), "LEVEL 42");
  game.tap("developer/dev");
  game.tap("developer/win level");
  Player{game}.awaitVictory();
}

TEST(DeveloperTools, TheCheckNamesEachKindOfFault) {
  // An entry reads x, y, direction, word. WHO across from 0,0 and HOW down from 1,0 share the H
  // and fit; both from 0,0 would need W and H in one cell.
  const auto faultsOf = [](int width, const std::vector<std::string>& entries) {
    GameLevel level;
    level.setData(1, "HWO", "9", "9", entries);
    // Set after setData, so that each case decides the width itself.
    level.width = width;
    const engine::log::Capture log;
    CheatLevel::checkLevel(level, 0);
    return log.errors();
  };
  // Every message expected below contains one of these three fragments.
  for (const char* fragment : {"BUG", "HWO", "长度不一致"}) expectLoggedError(fragment);
  EXPECT_THAT(faultsOf(3, {"0,0,H,WHO", "1,0,V,HOW"}), IsEmpty());
  EXPECT_THAT(faultsOf(2, {"0,0,H,WHO"}), ElementsAre("HWO", "长度不一致2_____2"));
  EXPECT_THAT(faultsOf(3, {"0,0,H,WHO", "0,0,V,HOW"}), ElementsAre("FIND YOU______-BUG"));
  EXPECT_THAT(faultsOf(2, {"0,0,H,WOW"}), ElementsAre("BUG关卡"));
  EXPECT_THAT(faultsOf(3, {"0,0,H,HOT"}), ElementsAre("HWO", "存在BUG词HOT", "BUG关卡"));
}

TEST(DeveloperTools, TheBuilderWritesCleanFilesInItsOwnFolderAndKeepsTheKeySecret) {
  auto game = Game::atLevel(5, {.developer = true});
  const std::filesystem::path folder = world().options.dataDir / "StreamingAssets/Dic";
  HttpServer server;
  // Has to point at the local server before the fetch is tapped.
  settings().dictionaryHost = server.url("");
  // The answer carries markup and a field that repeats the key; the written file must have
  // neither.
  server.serve("/v4/word.json/RUST/definitions", {.body = R"([{"text":"<xref>iron</xref> oxide","notes":")" +
                                                          settings().dictionaryKey + "\"}]"});
  server.serve("/v4/word.json/HARBOR/definitions", {.body = "[]"});

  const engine::log::Capture log;
  game.tap("developer/dev");
  game.tap("developer/fetch words");
  game.waitUntil([&] { return exists(folder / "HARBOR.json"); }, "the last word");
  EXPECT_EQ(engine::readFile(folder / "RUST.json"), R"([{"text":"iron oxide"}])");
  EXPECT_EQ(engine::readFile(folder / "HARBOR.json"), "[]");
  EXPECT_THAT(server.requests(), Each(EndsWith("&api_key=" + settings().dictionaryKey)));
  EXPECT_TRUE(log.contains("REQUEST ERROR________"));
  EXPECT_FALSE(log.contains(settings().dictionaryKey));

  // Dots and slash are percent-encoded, so the name cannot climb out of the folder.
  CheatLevel::updateJson("[]", "../UP");
  EXPECT_TRUE(exists(folder / "%2E%2E%2FUP.json"));
}

}  // namespace
