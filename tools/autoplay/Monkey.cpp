#include <csignal>
#include <cstdio>

#include "tools/autoplay/Command.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/driver/monkey/Rampage.h"

// The sanitizers end the program by a signal too, so that their findings get the same report.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace {

struct Request {
  std::int64_t frames = 100'000;
  std::uint64_t seed = 1;
  int round = 0;
};

/// While one lives, a crash says where the monkey was before it takes its course.
class CrashReport {
 public:
  explicit CrashReport(const Rampage& rampage) {
    watched = &rampage;
    struct sigaction action {};
    action.sa_handler = report;
    for (const int signal : signals) sigaction(signal, &action, &former[signal]);
  }
  ~CrashReport() { standDown(); }

 private:
  static void standDown() {
    for (const int signal : signals) sigaction(signal, &former[signal], nullptr);
  }
  /// Returning repeats the fault, now for the former handler. Allocating here is a risk worth taking in a
  /// program that is lost anyway.
  static void report(int signal) {
    standDown();
    fmt::print(stderr, "autoplay: crashed with signal {}\n{}\n", signal, watched->whereabouts());
  }

  static constexpr std::array signals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
  static inline const Rampage* watched = nullptr;
  static inline struct sigaction former[NSIG];
};

void play(const Request& request) {
  const ScratchFolder data;
  Rampage rampage{request.seed, data.path};
  const CrashReport report{rampage};
  rampage.run(request.frames, request.round);

  std::string reached;
  std::string missed;
  for (const auto& [name, rounds] : rampage.screens()) (rounds > 0 ? reached : missed) += " " + name;
  fmt::print("Seed {}: {} frames passed.\nReached:{}\nNot reached:{}\n", request.seed, rampage.frames(),
             reached, missed);
}

void define(CLI::App& command) {
  const auto request = std::make_shared<Request>();
  command.add_option("--frames", request->frames, "At least how many")->check(CLI::PositiveNumber);
  command.add_option("--seed", request->seed, "Of the monkey's and the game's chance");
  command
      .add_option("--round", request->round, "The first round, to repeat a failure without those before it")
      ->check(CLI::NonNegativeNumber);
  command.callback([request] { play(*request); });
}

const Command monkey{"monkey", "Tap, swipe, restart and break services at random", define};

}  // namespace
