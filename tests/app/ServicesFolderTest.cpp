#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "tests/support/Game.h"

namespace {

namespace fs = std::filesystem;

TEST(ServicesFolder, DraftsOfAKilledWriteAreSweptAtTheStartFromEveryFolderTheGameWrites) {
  const TempDir shared;
  auto game = Game::atLevel(12, {.servicesDir = shared.path()});
  const pid_t killed = fork();
  if (killed == 0) _exit(EXIT_SUCCESS);
  waitpid(killed, nullptr, 0);
  const auto draftOf = [](const fs::path& file, pid_t writer) {
    return fs::path{fmt::format("{}.{}.part", file.native(), writer)};
  };
  const fs::path data = game.options().device.dataDir;
  const std::vector<fs::path> left{draftOf(data / "store_ledger.json", killed),
                                   draftOf(data / "StreamingAssets/Dic/apple.json", killed),
                                   draftOf(shared / "game_config.json", killed),
                                   draftOf(shared / "content/velmora/conf/tessellane.conf", killed)};
  // A game that shares the folder and is writing at this moment.
  const fs::path peers = draftOf(shared / "backend.json", getpid());
  for (const fs::path& draft : left) engine::writeFileAtomically(draft, "half a write");
  engine::writeFileAtomically(peers, "a write under way");

  game.restart();
  for (const fs::path& draft : left) EXPECT_FALSE(fs::exists(draft)) << draft;
  EXPECT_TRUE(fs::exists(peers));
}

}  // namespace
