#include "engine/device/Files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>
#include <thread>

#include "engine/device/Descriptor.h"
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

  // Each new folder is on the disk in its parent before the file is in it.
  EXPECT_TRUE(writeFileAtomically(folder / "a/b/receipt", "paid"));
  EXPECT_THAT(FolderSyncs::synced, testing::ElementsAre(folder.path(), folder / "a", folder / "a/b"));

  FolderSyncs::failing = true;
  const log::Capture log;
  EXPECT_FALSE(writeFileAtomically(folder / "a/b/receipt", "paid twice"));
  EXPECT_FALSE(writeFileAtomically(folder / "a/c/receipt", "paid elsewhere"));
  FolderSyncs::failing = false;
  EXPECT_TRUE(log.contains("Cannot write"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a/b"), {}), 1) << "no draft is left";
  EXPECT_FALSE(std::filesystem::exists(folder / "a/c/receipt")) << "nor a file in a folder not on the disk";
}

/// A process that has ended.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(EXIT_SUCCESS);
  waitpid(child, nullptr, 0);
  return child;
}

/// The files below the folder, by their place in it.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  return files;
}

/// Another program, of any name, that holds the draft as a write does while it runs. Its number names it.
class OtherWriter {
 public:
  explicit OtherWriter(const std::filesystem::path& folder) : id_(fork()) {
    if (id_ == 0) {
      setpgid(0, 0);  // With the program that it runs, so that both end together.
      const std::string own = (folder / draftName(getpid())).native();
      // The lock stays with flock, not with the program it starts, so that it is gone once flock is.
      execlp("flock", "flock", "--close", own.c_str(), "sleep", "30", nullptr);
      _exit(EXIT_FAILURE);
    }
    draft_ = folder / draftName(id_);
    for (int tries = 0; tries < 500 && !held(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  OtherWriter(const OtherWriter&) = delete;
  OtherWriter& operator=(const OtherWriter&) = delete;
  ~OtherWriter() { end(); }

  static std::string draftName(pid_t writer) { return fmt::format("receipt.json.{}.part", writer); }
  std::string draft() const { return draft_.filename(); }
  bool held() const {
    const Descriptor file(open(draft_.c_str(), O_RDONLY | O_CLOEXEC));
    return file.isOpen() && flock(file.number(), LOCK_EX | LOCK_NB) != 0;
  }
  void end() {
    if (!std::exchange(running_, false)) return;
    kill(-id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

 private:
  pid_t id_;
  std::filesystem::path draft_;
  bool running_ = true;
};

TEST(Files, DraftsOfWritesThatNoLongerRunAreSweptAndThoseOfARunningOneStay) {
  const TempDir folder;
  OtherWriter other{folder.path()};
  ASSERT_TRUE(other.held());
  const std::string ended = OtherWriter::draftName(endedProcess());
  // The number of this process, which an earlier one that was killed may have had too.
  const std::string ours = OtherWriter::draftName(getpid());
  for (const std::string& name : {ended, "deep/" + ended, ours, std::string{"notes.part"},
                                  std::string{"a.b.part"}, std::string{"level.12.partial"}})
    writeFileAtomically(folder / name, "draft");

  sweepDrafts(folder.path());
  EXPECT_THAT(filesIn(folder.path()),
              testing::UnorderedElementsAre(other.draft(), "notes.part", "a.b.part", "level.12.partial"));
  other.end();
  sweepDrafts(folder.path());
  EXPECT_THAT(filesIn(folder.path()),
              testing::UnorderedElementsAre("notes.part", "a.b.part", "level.12.partial"));
}

/// Sweeps the folder from the middle of every write, as another copy of the game may at any moment.
struct SweepsDuringWrites {
  static inline std::filesystem::path folder;

  static int syncFile(int descriptor) {
    sweepDrafts(folder);
    return fdatasync(descriptor);
  }
};

TEST(Files, ASweepInTheMiddleOfAWriteLeavesItsDraft) {
  const TempDir folder;
  engine::SystemCalls calls = systemCalls();
  calls.syncFile = SweepsDuringWrites::syncFile;
  const SwappedCalls swapped(calls);
  SweepsDuringWrites::folder = folder.path();
  EXPECT_TRUE(writeFileAtomically(folder / "a/receipt", "paid"));
  EXPECT_EQ(readFile(folder / "a/receipt"), "paid");
}

/// A writer that ends its write while a sweep has its draft open, and begins the next write of the same file
/// before the sweep takes the lock on what it opened.
struct WritesAgainBeforeASweepLocks {
  static inline std::filesystem::path draft;
  static inline std::optional<Descriptor> next;

  static int lock(int descriptor, int operation) {
    if ((operation & LOCK_NB) && !next) {
      std::filesystem::rename(draft, draft.parent_path() / "receipt.json");
      next.emplace(open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
      flock(next->number(), LOCK_EX);
    }
    return flock(descriptor, operation);
  }
};

TEST(Files, ASweepLeavesTheDraftThatTookTheNameOfTheOneItOpened) {
  const TempDir folder;
  WritesAgainBeforeASweepLocks::draft = folder / OtherWriter::draftName(endedProcess());
  ASSERT_TRUE(writeFileAtomically(WritesAgainBeforeASweepLocks::draft, "paid"));
  engine::SystemCalls calls = systemCalls();
  calls.lock = WritesAgainBeforeASweepLocks::lock;
  const SwappedCalls swapped(calls);
  sweepDrafts(folder.path());
  EXPECT_TRUE(std::filesystem::exists(WritesAgainBeforeASweepLocks::draft));
  WritesAgainBeforeASweepLocks::next.reset();
}

/// A sweep that comes between a write's open of its draft and its lock, and removes the draft that no one
/// holds yet.
struct SweepsBeforeAWriteLocks {
  static inline std::filesystem::path folder;
  static inline bool swept = false;

  static int lock(int descriptor, int operation) {
    if (!(operation & LOCK_NB) && !std::exchange(swept, true)) sweepDrafts(folder);
    return flock(descriptor, operation);
  }
};

TEST(Files, AWriteWhoseDraftASweepRemovedBeforeItsLockWritesAnother) {
  const TempDir folder;
  engine::SystemCalls calls = systemCalls();
  calls.lock = SweepsBeforeAWriteLocks::lock;
  const SwappedCalls swapped(calls);
  SweepsBeforeAWriteLocks::folder = folder.path();
  SweepsBeforeAWriteLocks::swept = false;
  EXPECT_TRUE(writeFileAtomically(folder / "receipt", "paid"));
  EXPECT_TRUE(SweepsBeforeAWriteLocks::swept);
  EXPECT_EQ(readFile(folder / "receipt"), "paid");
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
