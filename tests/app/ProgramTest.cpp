#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/device/Files.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"
#include "tools/driver/Process.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr glm::ivec2 windowSize{360, 640};

std::string textIn(const fs::path& file) { return engine::readFile(file).value_or(""); }

/// Where a new player has to point, learnt from a run without a window.
struct Rehearsal {
  Rehearsal() {
    Game game{{.size = windowSize, .dismissesInterruptions = false}};
    game.wait(2);
    consent = Driver::centreOf(game.waitFor("sheet/allow"));
    game.tap("sheet/allow");
    Player player{game};
    // Learns the ways of the level's words while winning it.
    const auto win = [&](std::vector<std::vector<Vec2>>& ways) {
      player.enterLevel();
      for (const std::string& word : Player::missingWords()) ways.push_back(Player::wayOf(word));
      player.solve();
      player.awaitVictory();
      game.wait(2);
    };
    win(words);
    next = Driver::centreOf(game.waitFor("tutorial/next"));

    game.tap("tutorial/next");
    game.waitUntil([&game] { return game.canTap("tips/close"); }, "the first tip");
    game.wait(0.5f);
    tip = Driver::centreOf(*game.find("tips/close"));
    game.tap("tips/close");
    win(secondWords);
    secondNext = Driver::centreOf(game.waitFor("game/next"));
  }

  Vec2 consent;
  std::vector<std::vector<Vec2>> words;
  Vec2 next;
  Vec2 tip;
  std::vector<std::vector<Vec2>> secondWords;
  Vec2 secondNext;
};

/// The real program, on an X server of its own that its window fills.
class Program : public testing::Test {
 protected:
  void SetUp() override {
    const auto announced = [this] { return textIn(folder.path() / "server").ends_with('\n'); };
    ASSERT_TRUE(eventually(announced)) << "Xvfb did not start";
    display = "DISPLAY=:" + engine::split(textIn(folder.path() / "server"), '\n').front();
  }
  // Asked politely, the server takes its socket away.
  void TearDown() override { server.endWith(SIGTERM); }

  /// Later options and variables take the place of the usual ones.
  Process::Launch game(const std::string& output, const Words& options = {}, const Words& variables = {}) {
    Process::Launch launch{
        {gameProgram(), "--size", size, "--seed", "1"},
        {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME=" + folder.path().string(),
         "ASAN_OPTIONS=detect_leaks=0"},  // The graphics driver leaks as it is unloaded.
        folder.path() / output};
    launch.command.insert(launch.command.end(), options.begin(), options.end());
    launch.environment.insert(launch.environment.end(), variables.begin(), variables.end());
    return launch;
  }

  /// Presses the mouse's button on the first point and releases it on the last, as fast as X can.
  void drag(const std::vector<Vec2>& way) {
    std::string script = "xdotool";
    for (const Vec2& point : way) {
      script += fmt::format(" mousemove {:.0f} {:.0f}", point.x, windowSize.y - point.y);
      if (&point == &way.front()) script += " mousedown 1";
    }
    EXPECT_EQ(Process({engine::split(script + " mouseup 1", ' '), {display}}).wait(), 0);
  }

  bool reported(std::string_view event) const {
    return engine::contains(textIn(data / "services/analytics.jsonl"), event);
  }

  /// Whether the game screen has begun that level, counted from 0.
  bool started(int level) const {
    const std::string id = fmt::format("n{:06}", level);
    const auto startsIt = [&id](const std::string& line) {
      return engine::contains(line, "game_start") && engine::contains(line, id);
    };
    return std::ranges::any_of(engine::split(textIn(data / "services/analytics.jsonl"), '\n'), startsIt);
  }

  /// As it stands on the disk.
  GameUser storedRecord() const {
    const SQLite::Database store{(data / "store.db").string(), SQLite::OPEN_READONLY, 10'000};
    SQLite::Statement row{store, "SELECT value FROM kv WHERE key = 'key_useInfo'"};
    return row.executeStep() ? GameUser::fromJson(row.getColumn(0).getString()).value() : GameUser{};
  }

  static void expectRefusal(const Process::Launch& launch, const std::string& reason) {
    EXPECT_EQ(Process{launch}.wait(), 1) << reason;
    EXPECT_THAT(textIn(launch.output), testing::MatchesRegex("lexmarrow: [^\n]*" + reason + "[^\n]*\n"));
  }

  const TempDir folder;
  const fs::path data = folder.path() / "lexmarrow";
  const std::string size = fmt::format("{}x{}", windowSize.x, windowSize.y);
  Process server{
      {.command = {"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null"},
       .output = folder.path() / "server"}};
  std::string display;
};

TEST_F(Program, TheTutorialAndTheLevelAfterItAreWonWithTheMouse) {
  const Rehearsal places;
  Process running{game("output")};
  // What comes too early has no effect, so each step is repeated until the game shows that it has taken it.
  const auto repeat = [&](const std::vector<std::vector<Vec2>>& drags, const std::function<bool()>& done) {
    const auto attempt = [&] {
      if (done()) return true;
      for (const auto& way : drags) drag(way);
      return false;
    };
    return eventually(attempt, 400ms);
  };
  ASSERT_TRUE(eventually([&] { return reported("loading_success"); })) << textIn(folder.path() / "output");
  ASSERT_TRUE(repeat({{places.consent}}, [&] { return fs::exists(data / "consent.txt"); }));
  ASSERT_TRUE(repeat(places.words, [&] { return storedRecord().levelProcress == 1; }));
  ASSERT_TRUE(repeat({{places.next}}, [&] { return started(1); }));
  // The next level opens with a tip, which the player taps away before swiping on.
  std::vector<std::vector<Vec2>> tipThenWords{{places.tip}};
  tipThenWords.insert(tipThenWords.end(), places.secondWords.begin(), places.secondWords.end());
  ASSERT_TRUE(repeat(tipThenWords, [&] { return storedRecord().levelProcress == 2; }));
  ASSERT_TRUE(repeat({{places.secondNext}}, [&] { return started(2); }));

  EXPECT_EQ(running.endWith(SIGTERM), 0);
  EXPECT_FALSE(storedRecord().needGuide);
  EXPECT_THAT(textIn(data / "game.log"), Not(HasSubstr(" error: ")));
}

TEST_F(Program, WhatItCannotWorkWithEndsItInOneLine) {
  expectRefusal(game("output", {"--colour"}), "--colour");
  expectRefusal(game("output", {"--data-dir", "/proc/lexmarrow"}), "data folder");
  expectRefusal(game("output", {}, {"DISPLAY"}), "no display");
  expectRefusal(game("output", {}, {"DISPLAY=:64999"}), "display cannot be opened");

  Process::Launch stray = game("output");
  stray.command.front() = folder.path() / "bin/lexmarrow";
  fs::create_directory(folder.path() / "bin");
  fs::copy(gameProgram(), stray.command.front());
  expectRefusal(stray, "resource folder");
}

TEST_F(Program, RunsQuietlyWithoutASoundCardAndAloneOnItsData) {
  Process first{game("first", {}, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=absent"})};
  ASSERT_TRUE(eventually([&] { return reported("loading_success"); }));
  expectRefusal(game("second"), "another copy");
  EXPECT_EQ(first.endWith(SIGTERM), 0);
  EXPECT_THAT(textIn(data / "game.log"), HasSubstr("Playing in silence"));
  EXPECT_THAT(textIn(folder.path() / "first"), Not(HasSubstr("ALSA")));
}

}  // namespace
