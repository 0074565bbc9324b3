/*
 * Launches real programs and reads from Linux's /proc which descriptors they hold, to show that
 * nothing the game has open leaks into them. SwappedCalls puts failing system calls in place of
 * the real ones for the rest of a test. The last tests check the folders that a Device needs and
 * the size of its log.
 */
#include "engine/device/Device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/device/Descriptor.h"
#include "engine/device/Failure.h"
#include "engine/device/Files.h"
#include "engine/device/Launch.h"
#include "tests/support/SwappedCalls.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Whether the process waits, as `sleep` does once it is loaded: until then the loader may hold a
/// descriptor of a library that it is reading.
bool waiting(const std::filesystem::path& folder) {
  const std::string stat = readFile(folder / "stat").value_or("");
  // The name stands in brackets and may hold a bracket itself, so the last one is its end. The
  // state follows it, and S means asleep. A process that is gone gives an empty text and so false.
  const std::size_t nameEnd = stat.rfind(')');
  return nameEnd != std::string::npos && stat.compare(nameEnd, 4, ") S ") == 0;
}

/// The descriptors that the process has open, once it runs `program` and waits.
std::vector<std::string> descriptorsOf(pid_t process, std::string_view program) {
  const std::filesystem::path folder = fmt::format("/proc/{}", process);
  // Until the new program is loaded, `exe` still names the old one, whose descriptors would be
  // counted by mistake. After about 5 s the list is taken as it is.
  for (int tries = 0; tries < 500; ++tries) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(folder / "exe", ignored).filename() == program && waiting(folder))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "fd"))
    numbers.push_back(entry.path().filename());
  std::ranges::sort(numbers);
  return numbers;
}

/// Descriptors that the game might have open without close-on-exec, as a library might open them: a file, a
/// socket pair and a pipe.
class StrayDescriptors {
 public:
  explicit StrayDescriptors(const std::filesystem::path& folder)
      : file_(::open((folder / "journal").c_str(), O_WRONLY | O_CREAT, 0600)) {
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets_.data()), 0);
    EXPECT_EQ(::pipe(pipe_.data()), 0);
  }
  // A copy would close the same numbers a second time, when they may belong to something else.
  StrayDescriptors(const StrayDescriptors&) = delete;
  StrayDescriptors& operator=(const StrayDescriptors&) = delete;
  ~StrayDescriptors() {
    for (const int end : sockets_) close(end);
    for (const int end : pipe_) close(end);
  }

 private:
  Descriptor file_;
  std::array<int, 2> sockets_{};
  std::array<int, 2> pipe_{};
};

/// The descriptors of a program that the game launched.
std::vector<std::string> launchedDescriptors() {
  const std::optional<pid_t> child = launchDetached("sleep", {"30"});
  // This text makes a failed launch show up in the caller's comparison.
  if (!child) return {"not launched"};
  std::vector<std::string> numbers = descriptorsOf(*child, "sleep");
  kill(*child, SIGKILL);
  return numbers;
}

/// The descriptors of a program that ran in place of the game.
std::vector<std::string> restartedDescriptors() {
  const pid_t child = fork();
  if (child == 0) {
    std::string program = "/bin/sleep";
    std::string seconds = "30";
    std::array arguments{program.data(), seconds.data(), static_cast<char*>(nullptr)};
    executeInPlace(program, arguments.data());
    // Reached only if the program did not start. _exit ends the child without running the exit
    // handlers or flushing the buffers it shares in copy with the test program.
    _exit(EXIT_FAILURE);
  }
  std::vector<std::string> numbers = descriptorsOf(child, "sleep");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return numbers;
}

TEST(Device, ALaunchedProgramGetsNoneOfTheGamesFilesSocketsOrPipes) {
  const TempDir folder;
  const Device device({.dataDir = folder.path(), .resourceDir = folder.path()});
  const StrayDescriptors strays(folder.path());
  EXPECT_THAT(launchedDescriptors(), testing::ElementsAre("0", "1", "2"));
}

TEST(Device, ARunInPlaceOfTheGameGetsNoneOfItsFilesSocketsOrPipes) {
  const TempDir folder;
  const StrayDescriptors strays(folder.path());
  EXPECT_THAT(restartedDescriptors(), testing::ElementsAre("0", "1", "2"));
}

TEST(Device, OnAKernelWithoutTheCallsThatCloseARangeEachDescriptorIsClosed) {
  const TempDir folder;
  const Device device({.dataDir = folder.path(), .resourceDir = folder.path()});
  const StrayDescriptors strays(folder.path());
  // The table is copied, so the calls that are not replaced stay the real ones.
  SystemCalls calls = systemCalls();
  calls.closeRange = unsupported::closeRange;
  calls.addCloseFrom = unsupported::addCloseFrom;
  const SwappedCalls swapped(calls);
  EXPECT_THAT(launchedDescriptors(), testing::ElementsAre("0", "1", "2"));
  EXPECT_THAT(restartedDescriptors(), testing::ElementsAre("0", "1", "2"));
}

TEST(Device, NoProgramStartsWithDescriptorsThatCouldNotBeClosed) {
  SystemCalls calls = systemCalls();
  // These fail for reasons other than a missing call, so there must be no start at all. Like the
  // posix_spawn functions, the first returns its error, while the second sets errno.
  calls.addCloseFrom = [](posix_spawn_file_actions_t*, int) { return ENOMEM; };
  calls.closeRange = [](unsigned, unsigned, int) {
    errno = EPERM;
    return -1;
  };
  const SwappedCalls swapped(calls);
  EXPECT_FALSE(launchDetached("true", {}));

  const pid_t child = fork();
  if (child == 0) {
    std::string program = "/bin/sleep";
    std::array arguments{program.data(), static_cast<char*>(nullptr)};
    executeInPlace(program, arguments.data());
    // The exit status is the only way to hand the reason to the parent: 42 means that the call
    // returned and errno was still EPERM.
    _exit(errno == EPERM ? 42 : EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << "it returned with the reason";
}

TEST(Device, UnusableFoldersAreFatalAndNamed) {
  const TempDir folder;
  writeFileAtomically(folder / "file", "");
  const DeviceOptions noResources{.dataDir = folder / "data", .resourceDir = folder / "none"};
  // "file" is a regular file, so no folder can be made below it.
  const DeviceOptions noData{.dataDir = folder / "file/data", .resourceDir = folder.path()};
  EXPECT_THAT([&] { Device{noResources}; }, ThrowsMessage<FatalError>(HasSubstr("resource folder")));
  EXPECT_THAT([&] { Device{noData}; }, ThrowsMessage<FatalError>(HasSubstr("data folder")));
}

TEST(Device, TheLogFileKeepsTheLatestLinesWithinItsCap) {
  const TempDir folder;
  const Device device({.dataDir = folder / "data", .resourceDir = folder.path()});
  // About 5 MB go into a log capped at 1 MiB. Each number stands at the end of its padded line, so
  // the file must end with 4999, and the debug line after it must be absent.
  for (int line = 0; line < 5000; ++line) log::info("{:>1000}", line);
  log::debug("only for developers");

  const std::string text = *readFile(folder / "data/game.log");
  EXPECT_LE(text.size(), 1U << 20);
  EXPECT_TRUE(text.ends_with(" 4999\n"));
}

}  // namespace
}  // namespace engine
