#include "engine/device/Launch.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/device/Log.h"
#include "engine/device/SystemCalls.h"

namespace engine {
namespace {

constexpr int firstInherited = STDERR_FILENO + 1;

/// Whether the kernel or the C library lacks the call, or the flag that it was given.
bool isUnsupported(int error) { return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP; }

/// The descriptors above standard error that this process has open: from /proc where it can be read, or else
/// every number up to the limit on open files.
std::vector<int> openDescriptors() {
  std::vector<int> numbers;
  std::error_code failure;
  for (std::filesystem::directory_iterator entry{"/proc/self/fd", failure}, end; !failure && entry != end;
       entry.increment(failure)) {
    const std::string name = entry->path().filename();
    int number = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc{} &&
        number >= firstInherited)
      numbers.push_back(number);
  }
  if (!failure) return numbers;  // That of the listing itself is among them, and is closed by then.
  numbers.clear();
  rlimit limit{};
  const rlim_t last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? std::min<rlim_t>(limit.rlim_cur, 1 << 20)
                          : 1 << 16;
  for (int number = firstInherited; number < static_cast<int>(last); ++number)
    if (fcntl(number, F_GETFD) != -1) numbers.push_back(number);
  return numbers;
}

/// Closes every descriptor above standard error in the child, whether or not it was opened close-on-exec:
/// libraries open files and sockets as they like. Where the C library cannot close them all in one action,
/// it closes each that is open now.
class ChildActions {
 public:
  ChildActions() {
    posix_spawn_file_actions_init(&actions_);
    const int error = systemCalls().addCloseFrom(&actions_, firstInherited);
    if (error == 0) return;
    if (!isUnsupported(error)) fail(error);
    for (const int number : openDescriptors())
      if (const int failed = posix_spawn_file_actions_addclose(&actions_, number)) fail(failed);
  }
  ChildActions(const ChildActions&) = delete;
  ChildActions& operator=(const ChildActions&) = delete;
  ~ChildActions() { posix_spawn_file_actions_destroy(&actions_); }

  /// Whether the child would get only standard input, output and error.
  bool complete() const { return error_ == 0; }
  int error() const { return error_; }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  void fail(int error) {
    if (error_ == 0) error_ = error;
  }

  posix_spawn_file_actions_t actions_{};
  int error_ = 0;
};

/// Marks every descriptor above standard error close-on-exec: closing them before the exec would cost the
/// game its files should the exec fail. Returns an error number, or 0.
int closeOnExec() {
  if (systemCalls().closeRange(firstInherited, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return 0;
  if (!isUnsupported(errno)) return errno;
  for (const int number : openDescriptors()) {
    const int flags = fcntl(number, F_GETFD);
    // One that has gone since the listing (its own descriptor among them) is no longer handed on.
    if (flags == -1 && errno == EBADF) continue;
    if (flags == -1 || fcntl(number, F_SETFD, flags | FD_CLOEXEC) == -1) return errno;
  }
  return 0;
}

}  // namespace

std::optional<pid_t> launchDetached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const ChildActions actions;
  if (!actions.complete()) {
    log::warn("{} is not started: its descriptors cannot be closed ({})", program,
              std::strerror(actions.error()));
    return std::nullopt;
  }
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ) != 0)
    return std::nullopt;
  // The child may live for as long as it likes, as an opener does for as long as the browser.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return child;
}

void executeInPlace(const std::filesystem::path& program, char** arguments) {
  // Libraries, and whatever started the game, may leave descriptors open without close-on-exec: each restart
  // would hand them on.
  if (const int error = closeOnExec()) {
    errno = error;
    return;
  }
  execv(program.c_str(), arguments);
}

}  // namespace engine
