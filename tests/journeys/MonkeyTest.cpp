/*
 * Checks the random player and its watchdog: that a short run reaches the main screens, that equal
 * seeds give equal runs, and that forbidden states are reported. The last test does harm on
 * purpose and expects a complaint each time.
 */
#include <gmock/gmock.h>

#include "foundation/GameMusic.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedErrors.h"
#include "tools/driver/monkey/Monkey.h"
#include "tools/driver/monkey/Rampage.h"
#include "tools/driver/monkey/WayBack.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Monkey, BreaksNothingInAShortStretch) {
  const TempDir folder;
  Rampage rampage{1, folder.path()};
  rampage.run(24'000, 0, 4'000);
  for (const char* screen : {"home", "game", "shopDialog"})
    EXPECT_GT(rampage.screens().at(screen), 0) << screen;
}

TEST(Monkey, DoesTheSameForTheSameSeed) {
  const auto outcome = [] {
    auto game = Game::atLevel(90, {.clock = day::race});
    Monkey monkey{game, 7};
    monkey.play(1500);
    return monkey.trail() + GameUser::GetMyDataWithJson();
  };
  const std::string first = outcome();
  EXPECT_EQ(outcome(), first);
}

TEST(Monkey, NoticesWhatMustNeverHappen) {
  auto game = Game::atLevel(40);
  const GameUser sound = user();
  const auto expectComplaint = [&sound](const char* fragment, const Callback& harm) {
    Watchdog watchdog;
    // The first check shows the watchdog the sound state, so that the second has something to
    // compare with. Afterwards the copied record is put back, or the next case would inherit this
    // harm.
    watchdog.check();
    harm();
    EXPECT_THAT([&] { watchdog.check(); }, ThrowsMessage<Broken>(HasSubstr(fragment)));
    user() = sound;
  };
  expectComplaint("-1 coins", [] { user().GameMoney = -1; });
  // A game at level 40 has 39 levels won, hence the numbers in the message.
  expectComplaint("from 39 to 38", [] { --user().levelProcress; });
  expectLoggedError("no such sound");
  expectComplaint("no such sound", [] { playSound("no such sound"); });

  findWayBack(game);
  // With the canvas deaf to input no tap can close anything, and the search for a way back must
  // give up.
  ui().uiCanvas->node().takesInput = false;
  ui().UIStack.push("a dialog that never closed");
  EXPECT_THAT([&] { findWayBack(game); }, ThrowsMessage<Stalled>(HasSubstr("no way back")));
}
