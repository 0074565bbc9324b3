#include "engine/device/Device.h"

#include <gmock/gmock.h>

#include "engine/device/Failure.h"
#include "engine/device/Files.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Device, UnusableFoldersAreFatalAndNamed) {
  const TempDir folder;
  writeFileAtomically(folder / "file", "");
  const DeviceOptions noResources{.dataDir = folder / "data", .resourceDir = folder / "none"};
  const DeviceOptions noData{.dataDir = folder / "file/data", .resourceDir = folder.path()};
  EXPECT_THAT([&] { Device{noResources}; }, ThrowsMessage<FatalError>(HasSubstr("resource folder")));
  EXPECT_THAT([&] { Device{noData}; }, ThrowsMessage<FatalError>(HasSubstr("data folder")));
}

TEST(Device, TheLogFileKeepsTheLatestLinesWithinItsCap) {
  const TempDir folder;
  const Device device({.dataDir = folder / "data", .resourceDir = folder.path()});
  for (int line = 0; line < 5000; ++line) log::info("{:>1000}", line);
  log::debug("only for developers");

  const std::string text = *readFile(folder / "data/game.log");
  EXPECT_LE(text.size(), 1U << 20);
  EXPECT_TRUE(text.ends_with(" 4999\n"));
}

}  // namespace
}  // namespace engine
