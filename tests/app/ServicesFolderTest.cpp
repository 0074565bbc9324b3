/*
 * Prepares a game's folders on disk by hand, restarts the game and looks at what the start has
 * done there. The start clears away drafts left by a writer that is gone, and puts missing shipped
 * files back even when one of them is blocked. A draft's name carries its writer's process number,
 * and a lock held on the draft marks a write that is still going on.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "engine/device/Descriptor.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "tests/support/Game.h"

namespace {

namespace fs = std::filesystem;

/// The files that the game ships into the services folder, by their place in it.
std::vector<fs::path> shippedFiles() {
  const fs::path shipped = engine::world().resources.root() / "services";
  std::vector<fs::path> files;
  // Relative paths can be appended to the shipped root and to a game's own services folder alike.
  for (const auto& entry : fs::recursive_directory_iterator(shipped))
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(shipped));
  return files;
}

TEST(ServicesFolder, DraftsOfAKilledWriteAreSweptAtTheStartFromEveryFolderTheGameWrites) {
  const TempDir shared;
  auto game = Game::atLevel(12, {.servicesDir = shared.path()});
  // A child that has ended and been waited for leaves a number that belonged to a real process and
  // no longer names a running one.
  const pid_t killed = fork();
  // _exit skips the exit handlers and buffers copied from the test, so the child leaves the game's
  // files and the output alone.
  if (killed == 0) _exit(EXIT_SUCCESS);
  waitpid(killed, nullptr, 0);
  // For game_config.json and writer 4242 this gives game_config.json.4242.part.
  const auto draftOf = [](const fs::path& file, pid_t writer) {
    return fs::path{fmt::format("{}.{}.part", file.native(), writer)};
  };
  const fs::path data = game.options().device.dataDir;
  const std::vector<fs::path> left{draftOf(data / "store_ledger.json", killed),
                                   draftOf(data / "StreamingAssets/Dic/apple.json", killed),
                                   draftOf(shared / "game_config.json", killed),
                                   draftOf(shared / "content/velmora/conf/tessellane.conf", killed)};
  // A game that shares the folder and is writing at this moment, which holds its draft locked.
  const fs::path peers = draftOf(shared / "backend.json", getpid());
  for (const fs::path& draft : left) engine::writeFileAtomically(draft, "half a write");
  engine::writeFileAtomically(peers, "a write under way");
  // The lock goes when this descriptor closes, so it has to stay open across the restart.
  const engine::Descriptor writing(open(peers.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(flock(writing.number(), LOCK_EX), 0);

  game.restart();
  for (const fs::path& draft : left) EXPECT_FALSE(fs::exists(draft)) << draft;
  EXPECT_TRUE(fs::exists(peers));
}

TEST(ServicesFolder, AFileThatCannotBeSetAsideKeepsNoneOfTheOthersFromBeingShipped) {
  auto game = Game::atLevel(12);
  const fs::path folder = game.options().servicesDir;
  const std::vector<fs::path> files = shippedFiles();
  ASSERT_GE(files.size(), 5U);
  // Each in its turn, as the others may come before or after it.
  for (const fs::path blocked :
       {"game_config.json", "ad_config.json", "content/velmora/lexmarrow/ta_keys.json"}) {
    // Without this, files from the start before would pass the check below.
    for (const fs::path& file : files) fs::remove(folder / file);
    engine::writeFileAtomically(folder / blocked, "");  // Emptied by a crash, with every place for it taken.
    // Each place is a folder with a file in it, so a file cannot be renamed over it.
    for (int slot = 1; slot <= 5; ++slot)
      engine::writeFileAtomically(folder / fmt::format("{}.unreadable-{}/kept", blocked.native(), slot), "");

    // Set up before the restart, so that it catches what the start logs.
    const engine::log::Capture log;
    game.restart();
    for (const fs::path& file : files)
      EXPECT_TRUE(file == blocked || fs::exists(folder / file)) << file << " after " << blocked;
    EXPECT_TRUE(log.contains(blocked.filename().native() + " could not be shipped")) << blocked;
    // The next turn must find just its own file blocked.
    for (int slot = 1; slot <= 5; ++slot)
      fs::remove_all(folder / fmt::format("{}.unreadable-{}", blocked.native(), slot));
  }
}

}  // namespace
