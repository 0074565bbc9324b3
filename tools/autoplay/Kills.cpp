#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <span>
#include <thread>

#include "classic/PuzzleScreen.h"
#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "meta/shop/DataOrder.h"
#include "tools/autoplay/Command.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/driver/Player.h"
#include "tools/driver/Process.h"
#include "tools/driver/Shopping.h"
#include "tools/driver/Start.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Frames = std::int64_t;

/// Long enough for a boot, a level and its victory, in play.
constexpr float longestLifeSeconds = 12;
/// A win that the store had a second of play to write must survive a kill.
constexpr Frames graceFrames = 60;
/// A loaded machine plays slower than the clock; one that cannot play a life in this time is stuck.
constexpr std::chrono::seconds longestRealLife{180};
/// Kills enough, many times over, for a win and an order to have been at stake.
constexpr int mostKillsPerRequested = 20;
const std::string product = "vantory_0002";
/// Several times what gifts can add in one life, so the coins tell how many orders were granted.
constexpr double coinsOfProduct = 1340;

struct Request {
  int count = 200;
  std::uint64_t seed = 1;
};

struct Win {
  int levelsWon;
  Frames frame;
};

/// The frames played and the wins of one life, in memory that outlasts it.
struct Testimony {
  std::atomic<Frames> frames;
  std::atomic<std::size_t> count;
  std::array<Win, 64> wins;

  void add(int levelsWon) {
    if (count > 0 && wins.at(count - 1).levelsWon == levelsWon) return;
    wins.at(count) = {levelsWon, frames};
    ++count;
  }
};

Testimony& sharedTestimony() {
  static void* const memory =
      mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return *static_cast<Testimony*>(memory);
}

void buy(Driver& driver) {
  Player player{driver};
  player.tap("top/shop");
  askFor(driver, product);
  pay(driver);
  collect(driver);
}

/// Plays until it is killed. The frames keep to the real clock, or the store's second would pass in no time.
[[noreturn]] void live(const Driver::Setup& setup, bool shops) {
  Driver driver{setup};
  const auto began = Steady::now();
  driver.afterFrame = [&] {
    sharedTestimony().frames = driver.frames();
    const PuzzleScreen* const screen = Player::screen();
    if (screen && screen->gameState == PuzzleScreen::GameState::victory)
      sharedTestimony().add(screen->nowlevel + 1);
    std::this_thread::sleep_until(began + Seconds{engine::Time::nominalDelta} * driver.frames());
  };
  finishBoot(driver);
  if (shops && !user().needGuide) buy(driver);
  for (Player player{driver};;) player.playLevels();
}

/// What a player has who starts the game again and collects what it offers.
struct Estate {
  int levelsWon = 0;
  int coins = 0;
  int ordersPaid = 0;
  int ordersGranted = 0;
};

/// The part of the app store's own books that says how often it has charged.
struct Charges {
  int sales = 0;
  JSON_FIELDS(sales)
};

/// Works on a copy, so that the next life too meets the files as the kill left them.
Estate inspect(Driver::Setup setup) {
  const fs::path copy = setup.dataDir.parent_path() / "copy";
  fs::remove_all(copy);
  fs::copy(std::exchange(setup.dataDir, copy), copy, fs::copy_options::recursive);
  const auto charges = engine::json::read<Charges>(engine::readFile(copy / "store_ledger.json").value_or(""));

  const engine::log::Capture log;
  Driver driver{setup};
  const int levelsWon = (finishBoot(driver), user().levelProcress);
  for (driver.wait(3); Player{driver}.dismissDialog();) driver.wait(3);
  if (log.contains("cannot be read") || log.contains("was refused") || !log.errors().empty())
    throw std::runtime_error("the game did not start cleanly:\n" + engine::join(log.lines(), "\n"));
  return {levelsWon, user().GameMoney, charges.value_or(Charges{}).sales,
          static_cast<int>(DataOrder::Instance().GetUserProducts().size())};
}

/// One player, whose game is killed again and again.
class Trial {
 public:
  explicit Trial(std::uint64_t seed) : random_(seed) {
    fs::create_directory(setup_.dataDir);
    estate_ = inspect(setup_);
  }

  /// The life is measured in frames of play, so that a slow machine kills at the same moments of the game. A
  /// part of a frame's time more lands the kill anywhere in the next frame, a write of the store included.
  void liveAndKill() {
    const auto lifetime =
        static_cast<Frames>(random_.range(0.f, longestLifeSeconds) / engine::Time::nominalDelta);
    const Seconds withinFrame{random_.range(0.f, engine::Time::nominalDelta)};
    const bool shops = random_.chance(0.4f);
    setup_.seed = random_.bits();
    setup_.clock = setup_.clock->addSeconds(60);
    sharedTestimony().frames = 0;
    sharedTestimony().count = 0;

    Process game{[&] { live(setup_, shops); }};
    const auto lived = [&] { return sharedTestimony().frames >= lifetime || game.status(); };
    if (!eventually(lived, std::chrono::milliseconds{1}, longestRealLife))
      throw std::runtime_error(
          fmt::format("the game did not play {} frames in {} s", lifetime, longestRealLife.count()));
    std::this_thread::sleep_for(withinFrame);
    if (game.endWith(SIGKILL) != 128 + SIGKILL) throw std::runtime_error("the game ended by itself");
    const Frames killedAt = sharedTestimony().frames;

    const Estate before = std::exchange(estate_, inspect(setup_));
    fmt::print("kill {} after {:.2f} s of play: {} levels, {} orders\n", ++kills_,
               static_cast<double>(killedAt) * engine::Time::nominalDelta, estate_.levelsWon,
               estate_.ordersPaid);
    std::fflush(stdout);
    checkWins(before, killedAt);
    checkOrders(before);
  }

  int kills() const { return kills_; }
  bool hasRiskedBoth() const { return winsKept_ > 0 && estate_.ordersPaid > 0; }

  void report() const {
    fmt::print("{} kills: {} orders paid and granted once, {} wins kept, {} lost", kills_, estate_.ordersPaid,
               winsKept_, winsLost_);
    fmt::print(" (the oldest {} frames before its kill)\n", oldestLoss_);
  }

 private:
  void checkWins(const Estate& before, Frames killedAt) {
    if (estate_.levelsWon < before.levelsWon) throw std::runtime_error("the progress went backwards");
    for (const Win& win : std::span{sharedTestimony().wins}.first(sharedTestimony().count)) {
      const bool kept = estate_.levelsWon >= win.levelsWon;
      ++(kept ? winsKept_ : winsLost_);
      if (!kept) oldestLoss_ = std::max(oldestLoss_, killedAt - win.frame);
    }
    if (oldestLoss_ > graceFrames)
      throw std::runtime_error(fmt::format("a level won {} frames before was lost", oldestLoss_));
  }

  void checkOrders(const Estate& before) const {
    const long grantedInCoins = std::lround((estate_.coins - before.coins) / coinsOfProduct);
    if (estate_.ordersGranted != estate_.ordersPaid ||
        grantedInCoins != estate_.ordersPaid - before.ordersPaid)
      throw std::runtime_error(
          fmt::format("of {} paid orders {} were granted, and the coins went from {} to {}",
                      estate_.ordersPaid, estate_.ordersGranted, before.coins, estate_.coins));
  }

  const ScratchFolder folder_;
  Driver::Setup setup_{.dataDir = folder_.path / "data", .clock = day::quiet};
  engine::Random random_;
  Estate estate_;
  int kills_ = 0;
  int winsKept_ = 0;
  int winsLost_ = 0;
  Frames oldestLoss_ = 0;
};

void run(const Request& request) {
  Trial trial{request.seed};
  while (trial.kills() < request.count || !trial.hasRiskedBoth()) {
    if (trial.kills() >= request.count * mostKillsPerRequested)
      throw std::runtime_error(fmt::format("no win and order were at stake in {} kills", trial.kills()));
    trial.liveAndKill();
  }
  trial.report();
}

void define(CLI::App& command) {
  const auto request = std::make_shared<Request>();
  command
      .add_option("--count", request->count, "How many kills; more, until a win and an order were at stake")
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", request->seed, "Of the moments");
  command.callback([request] { run(*request); });
}

const Command kills{"kills", "Kill a game that plays in real time at random moments, and see what it kept",
                    define};

}  // namespace
