/*
 * Forks a child and keeps track of it until it has been reaped. Both constructors end in the same
 * fork: the Launch form merely passes a body that replaces the copy with another program. status,
 * wait and the destructor all go through reap, which stores the exit status once.
 */
#include "tools/driver/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace {

constexpr int firstSignalStatus = 128;

// Runs in the child. The descriptors made by dup2 stay open across the exec, while O_CLOEXEC
// closes the original. execvp returns only on failure, and the exception then reaches the
// constructor's handler.
[[noreturn]] void become(Process::Launch launch) {
  const int output = open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // putenv keeps the pointer instead of copying, so these strings must live until the exec.
  for (std::string& variable : launch.environment) putenv(variable.data());
  std::vector<char*> arguments;
  for (std::string& word : launch.command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  throw std::system_error(errno, std::generic_category(), launch.command.front());
}

}  // namespace

Process::Process(const Launch& launch) : Process([&launch] { become(launch); }) {
  name_ = launch.command.front();
}

Process::Process(const std::function<void()>& body) : name_("a copy of this program"), id_(fork()) {
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;
  // The setting outlasts the exec, so a launched program is bound to its parent as well.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The copy never returns, or it would go on to clear away what belongs to the parent.
  try {
    body();
    _exit(EXIT_SUCCESS);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    _exit(EXIT_FAILURE);
  }
}

Process::~Process() {
  // A killed process always ends, and a destructor must not throw.
  if (!status_) kill(id_, SIGKILL);
  reap(0);
}

std::optional<int> Process::status() {
  reap(WNOHANG);
  return status_;
}

int Process::wait(std::chrono::seconds limit) {
  if (eventually([this] { return status().has_value(); }, std::chrono::milliseconds{5}, limit))
    return *status_;
  kill(id_, SIGKILL);
  reap(0);
  throw std::runtime_error(fmt::format("{} did not end within {} s", name_, limit.count()));
}

int Process::endWith(int signal) {
  if (!status_) kill(id_, signal);
  return wait();
}

void Process::reap(int flags) {
  int how = 0;
  // With WNOHANG, waitpid returns 0 for a child that still runs, and the status stays empty. Once
  // it is set, the id is not asked about again, since the system may give it to another process.
  if (status_ || waitpid(id_, &how, flags) != id_) return;
  // An end by signal 9 gives 137.
  status_ = WIFSIGNALED(how) ? firstSignalStatus + WTERMSIG(how) : WEXITSTATUS(how);
}

std::filesystem::path gameProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("lexmarrow");
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds interval,
                std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}
