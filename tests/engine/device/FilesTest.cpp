#include "engine/device/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/device/Log.h"
#include "engine/device/Resources.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/SwappedCalls.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(Files, WritingMakesFoldersReplacesAndLeavesNoDraft) {
  const TempDir folder;
  const std::string large(200'000, '\0');
  EXPECT_TRUE(writeFileAtomically(folder / "a/b", large));
  EXPECT_TRUE(readFile(folder / "a/b") == large);
  EXPECT_TRUE(writeFileAtomically(folder / "a/b", ""));
  EXPECT_EQ(readFile(folder / "a/b"), "");

  EXPECT_FALSE(writeFileAtomically(folder / "a", "onto a folder"));
  EXPECT_FALSE(readFile(folder / "a"));
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 2);
}

/// The folders synced in this process, by the descriptor's path, while `failing` makes each sync fail.
struct FolderSyncs {
  static inline std::vector<std::filesystem::path> synced;
  static inline bool failing = false;

  static int sync(int descriptor) {
    synced.push_back(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)));
    if (!failing) return fsync(descriptor);
    errno = EIO;
    return -1;
  }
};

TEST(Files, AWriteIsReportedOnlyOnceTheFoldersNewNameIsOnTheDisk) {
  const TempDir folder;
  engine::SystemCalls calls = systemCalls();
  calls.syncFolder = FolderSyncs::sync;
  const SwappedCalls swapped(calls);
  FolderSyncs::synced.clear();

  EXPECT_TRUE(writeFileAtomically(folder / "a/receipt", "paid"));
  EXPECT_THAT(FolderSyncs::synced, testing::ElementsAre(folder / "a"));

  FolderSyncs::failing = true;
  const log::Capture log;
  EXPECT_FALSE(writeFileAtomically(folder / "a/receipt", "paid twice"));
  FolderSyncs::failing = false;
  EXPECT_TRUE(log.contains("Cannot write"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a"), {}), 1) << "no draft is left";
}

/// A process that has ended.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(EXIT_SUCCESS);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(Files, DraftsLeftByAKilledCopyAreSweptAndThoseOfARunningOneStay) {
  const TempDir folder;
  const pid_t other = fork();  // Another program, which writes no drafts of ours.
  if (other == 0) {
    execlp("sleep", "sleep", "30", nullptr);
    _exit(EXIT_FAILURE);
  }
  const std::string ended = fmt::format("receipt.json.{}.part", endedProcess());
  const std::string ours = fmt::format("receipt.json.{}.part", getpid());
  const std::string notOurs = fmt::format("receipt.json.{}.part", other);
  for (const std::string& name : {ended, "deep/" + ended, ours, notOurs, std::string{"notes.part"},
                                  std::string{"a.b.part"}, std::string{"level.12.partial"}})
    writeFileAtomically(folder / name, "draft");
  for (int tries = 0;
       tries < 500 && std::filesystem::read_symlink(fmt::format("/proc/{}/exe", other)).filename() != "sleep";
       ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  sweepDrafts(folder.path());
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(folder.path()));
  EXPECT_THAT(left, testing::UnorderedElementsAre(ours, "notes.part", "a.b.part", "level.12.partial"));
}

TEST(Files, DigestsAndEscapesAreTheStandardOnes) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(percentEncode("é /&~\n", "/"), "%C3%A9%20/%26~%0A");
  EXPECT_EQ(percentDecode("%c3%A9%zz%-1%4"), "é%zz%-1%4");
}

TEST(Resources, AreFoundWithOrWithoutTheirExtensionAndOnlyInside) {
  const TempDir folder;
  for (const char* name : {"outside.txt", "in/map/a.csv", "in/map/a.png", "in/map/b.c.txt",
                           "in/map/deep/d.txt", "in/mapx/e.txt"}) {
    writeFileAtomically(folder / name, name);
  }
  const Resources resources(folder / "in/");
  EXPECT_EQ(resources.text("map/a"), "in/map/a.csv");
  EXPECT_EQ(resources.text("map/a.png"), "in/map/a.png");
  EXPECT_EQ(resources.find("map/a", {".jpg", ".png"}), folder / "in/map/a.png");
  EXPECT_THAT(resources.list("map"), testing::ElementsAre("map/a", "map/b.c"));
  for (const char* path : {"", "map", "map/b", "../outside"}) EXPECT_FALSE(resources.exists(path)) << path;

  expectLoggedError("Unknown resource \"map/z\"");
  EXPECT_FALSE(resources.text("map/z"));
}

}  // namespace
}  // namespace engine
