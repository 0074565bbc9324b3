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

}  // namespace
