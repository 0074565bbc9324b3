#include "engine/device/Launch.h"

#include <linux/close_range.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine {
namespace {

/// Closes every descriptor above standard error in the child, whether or not it was opened close-on-exec:
/// libraries open files and sockets as they like.
class ChildActions {
 public:
  ChildActions() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
  }
  ChildActions(const ChildActions&) = delete;
  ChildActions& operator=(const ChildActions&) = delete;
  ~ChildActions() { posix_spawn_file_actions_destroy(&actions_); }

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

std::optional<pid_t> launchDetached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const ChildActions actions;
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
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  execv(program.c_str(), arguments);
}

}  // namespace engine
