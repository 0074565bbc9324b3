#include <gmock/gmock.h>

#include "services/Settings.h"
#include "tests/support/Game.h"
#include "tests/support/UnsyncedWrites.h"
#include "tools/driver/OnlinePlay.h"

namespace {

TEST(LocalBackend, WhatItHasAnsweredForIsOnTheDiskAndNoPowerCutTakesItBack) {
  const UnsyncedWrites writes;
  auto game = Game::atLevel(30);
  const std::filesystem::path backend = settings().servicesDir / "backend.db";
  onlinePlay::signIn(game, "Ann");
  EXPECT_FALSE(writes.anyOf(backend)) << "the login";
  game.tap("options/upload");
  game.wait(1);
  ASSERT_FALSE(game.shows("net"));
  EXPECT_FALSE(writes.anyOf(backend)) << "the backup";
}

// Opening the boards writes the player's entry to each of them, a dozen writes answered in the same frame. A
// sync costs the frame a share of its time in the system, so they reach the disk together.
TEST(LocalBackend, WritesAnsweredInOneFrameReachTheDiskWithOneSync) {
  const UnsyncedWrites writes;
  auto game = Game::atLevel(12);
  const std::filesystem::path backend = settings().servicesDir / "backend.db";
  int mostInAFrame = 0;
  int answered = 0;
  game.afterFrame = [&, synced = writes.syncsOf(backend)]() mutable {
    const int syncs = writes.syncsOf(backend);
    mostInAFrame = std::max(mostInAFrame, syncs - synced);
    synced = syncs;
    if (static_cast<int>(game.sent("upload_leadboard_successed").size()) > answered) {
      answered = static_cast<int>(game.sent("upload_leadboard_successed").size());
      EXPECT_FALSE(writes.anyOf(backend)) << answered << " writes answered";
    }
  };
  game.tap("home/rank");
  game.wait(1);
  game.tap("rankedList/live");
  game.waitFor("alltime_world/row");
  game.afterFrame = {};
  EXPECT_EQ(answered, 12);
  // The log's header is synced too where the log begins again.
  EXPECT_LE(mostInAFrame, 2);
}

}  // namespace
