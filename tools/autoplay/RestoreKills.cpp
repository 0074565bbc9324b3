#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <thread>

#include "engine/device/Files.h"
#include "meta/shop/DataOrder.h"
#include "online/cloud/UserMetaData.h"
#include "services/SaveFile.h"
#include "tools/autoplay/Command.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"
#include "tools/driver/Process.h"
#include "tools/driver/Shopping.h"
#include "tools/driver/Start.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Frames = std::int64_t;

const std::string product = "vantory_0002";
/// Many times what gifts can add, so the coins tell how many orders a record holds.
constexpr double coinsOfProduct = 1340;
/// From the tap on RESTORE to well after the restart that ends a restore.
constexpr float longestRestoreSeconds = 1.5f;
constexpr std::chrono::seconds longestRealLife{120};
/// More than the steps of the writes of a restore and its restart, so that a kill may land in any of them.
constexpr int mostWriteSteps = 12;
constexpr const char* account = "ann";

struct Request {
  int count = 40;
  std::uint64_t seed = 1;
};

/// How far the restore has gone, in memory that outlasts the life: -1 before the tap on RESTORE.
struct Progress {
  std::atomic<Frames> frames;
  /// Steps of the store's writes since the tap.
  std::atomic<int> writeSteps;
};

Progress& sinceTap() {
  static void* const memory =
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return *static_cast<Progress*>(memory);
}

/// Where a life ends: after so many frames since the tap, or at a step of a store write (counted from 1),
/// since kills that land between frames never see inside a write.
struct Moment {
  Frames frames;
  int writeStep;
};

/// One of two games on one backend, each with its own data folder and clock.
struct Device {
  std::string name;
  int level;
  engine::DateTime clock;
  fs::path dataDir;
};

Driver::Setup setupOf(const Device& device, const fs::path& services, std::uint64_t seed) {
  return {.dataDir = device.dataDir, .servicesDir = services, .seed = seed, .clock = device.clock};
}

void upload(Driver& driver) {
  driver.tap("options/upload");
  driver.wait(1);
  if (driver.shows("net")) driver.tap("net/ok");  // A backup that is further on stays.
}

/// Buys an order, logs in and, on the phone, backs up.
void firstLife(const Device& device, const fs::path& services, bool uploads) {
  const Start start{.level = device.level,
                    .edit = [](GameUser& player) { player.GameMoney = 0; },
                    .clock = device.clock,
                    .servicesDir = services};
  Driver driver{prepare(start, device.dataDir)};
  finishBoot(driver);
  askFor(driver, product);
  pay(driver);
  collect(driver);
  driver.tap("shopDialog/close");
  onlinePlay::signIn(driver, account);
  if (uploads) upload(driver);
}

/// Ends the process at the chosen step of a write, once the restore has begun.
void killAtWriteStep(int writeStep) {
  auto& store = world().store;
  if (writeStep == 0 || store.duringWrite) return;  // Set again in the world that a restart makes.
  store.duringWrite = [writeStep] {
    if (sinceTap().frames >= 0 && ++sinceTap().writeSteps == writeStep) raise(SIGKILL);
  };
}

/// Restores, in real time, until it is killed.
[[noreturn]] void restoreUntilKilled(const Driver::Setup& setup, int writeStep) {
  Driver driver{setup};
  const auto began = Steady::now();
  driver.afterFrame = [&] {
    if (sinceTap().frames >= 0) ++sinceTap().frames;
    killAtWriteStep(writeStep);
    std::this_thread::sleep_until(began + Seconds{engine::Time::nominalDelta} * driver.frames());
  };
  finishBoot(driver);
  Player{driver}.tap("home/settings");
  driver.tap("options/download");
  sinceTap().frames = 0;
  for (;;) {
    if (driver.canTap("restoreConfirm/restore")) driver.tap("restoreConfirm/restore");
    driver.step();
  }
}

/// What a device holds once it starts again.
struct Estate {
  int levelsWon = 0;
  int coins = 0;
  std::vector<std::string> held;
  std::vector<std::string> collected;
  bool copyAhead = false;
};

/// Works on copies, so that the next life meets the files as the kill left them, and the backup stays.
Estate inspect(Driver::Setup setup) {
  const fs::path copies = setup.dataDir.parent_path() / "copies";
  fs::remove_all(copies);
  fs::create_directories(copies);
  fs::copy(std::exchange(setup.dataDir, copies / "data"), copies / "data", fs::copy_options::recursive);
  fs::copy(std::exchange(setup.servicesDir, copies / "services"), copies / "services",
           fs::copy_options::recursive);

  const engine::log::Capture log;
  Driver driver{setup};
  finishBoot(driver);
  for (driver.wait(2); Player{driver}.dismissDialog();) driver.wait(2);
  if (!log.errors().empty())
    throw std::runtime_error("the game did not start cleanly:\n" + engine::join(log.lines(), "\n"));
  const auto lastCopy = GameUser::fromJson(SaveFile::ofThisDevice().load("UserInfo").value_or(""));
  Estate estate{user().levelProcress,
                user().GameMoney,
                user().grantedOrders.value_or(std::vector<std::string>{}),
                {},
                lastCopy && UserMetaData::of(user()).isBehind(UserMetaData::of(*lastCopy))};
  for (const OrderObject& order : DataOrder::Instance().orders())
    if (order.status == OrderObject::collected) estate.collected.push_back(order.orderId);
  return estate;
}

/// Every order that the record lists is in its coins once, and it lists every order collected here.
void check(const Device& device, const Estate& estate, const std::vector<int>& levels) {
  std::vector<std::string> held = estate.held;
  std::ranges::sort(held);
  const bool repeats = std::ranges::adjacent_find(held) != held.end();
  const bool lacksOwn = std::ranges::any_of(
      estate.collected, [&](const std::string& id) { return !std::ranges::binary_search(held, id); });
  const long ordersInCoins = std::lround(estate.coins / coinsOfProduct);
  if (repeats || lacksOwn || ordersInCoins != static_cast<long>(held.size()))
    throw std::runtime_error(fmt::format("the {} holds {} coins for the orders {}, and collected {}",
                                         device.name, estate.coins, engine::join(estate.held, ", "),
                                         engine::join(estate.collected, ", ")));
  if (std::ranges::find(levels, estate.levelsWon) == levels.end())
    throw std::runtime_error(fmt::format("the {} is at {} levels won", device.name, estate.levelsWon));
  if (estate.copyAhead)
    throw std::runtime_error(fmt::format("the {}'s last copy is ahead of its record", device.name));
}

/// Two devices whose clocks differ by `hoursAhead`, restoring in turn and killed at random moments.
class Trial {
 public:
  Trial(std::uint64_t seed, int hoursAhead) : random_(seed) {
    const engine::DateTime noon{2025, 3, 13, 12};
    devices_ = {Device{"phone", 30, noon, folder_.path / "phone"},
                Device{"tablet", 9, noon.addSeconds(hoursAhead * 3600), folder_.path / "tablet"}};
    fs::create_directories(services());
    firstLife(devices_[0], services(), /*uploads=*/true);
    firstLife(devices_[1], services(), /*uploads=*/false);
  }

  void restoreAndKill() {
    Device& device = devices_[random_.chance(0.5f) ? 0 : 1];
    if (random_.chance(0.5f)) buyAndBackUp(devices_[random_.chance(0.5f) ? 0 : 1]);
    const Driver::Setup setup = nextSetup(device);
    const Estate before = inspect(setup);
    const int backedUp = backupLevel();

    const std::string told =
        fmt::format("kill {}: the {} {}", ++kills_, device.name, killDuringRestore(setup));
    const Estate after = inspect(nextSetup(device));
    try {
      check(device, after, {before.levelsWon, backedUp});
    } catch (const std::runtime_error& failure) {
      throw std::runtime_error(fmt::format("{}: {}", told, failure.what()));
    }
    const bool untouched = after.levelsWon == before.levelsWon && after.coins == before.coins &&
                           after.held.size() == before.held.size();
    ++(untouched ? untouched_ : restored_);
    fmt::print("{}, at {} levels with {} coins\n", told, after.levelsWon, after.coins);
    std::fflush(stdout);
  }

  int kills() const { return kills_; }
  void report() const {
    fmt::print(
        "{} kills, {} inside a store write: {} left the record as it was, {} came after the restore's "
        "write\n",
        kills_, inWrites_, untouched_, restored_);
  }

 private:
  fs::path services() const { return folder_.path / "services"; }

  Driver::Setup nextSetup(Device& device) {
    device.clock = device.clock.addSeconds(60);
    return setupOf(device, services(), random_.bits());
  }

  /// Restores on the device's folder and kills the game at a moment drawn, which it tells.
  std::string killDuringRestore(const Driver::Setup& setup) {
    const Moment moment = drawMoment();
    const Seconds withinFrame{random_.range(0.f, engine::Time::nominalDelta)};
    sinceTap().frames = -1;
    sinceTap().writeSteps = 0;
    Process game{[&] { restoreUntilKilled(setup, moment.writeStep); }};
    if (!eventually([&] { return sinceTap().frames >= moment.frames || game.status(); },
                    std::chrono::milliseconds{1}, longestRealLife))
      throw std::runtime_error("the restore did not begin in time");
    if (!game.status()) std::this_thread::sleep_for(withinFrame);
    if (game.endWith(SIGKILL) != 128 + SIGKILL) throw std::runtime_error("the game ended by itself");
    const Frames frames = sinceTap().frames;
    if (moment.writeStep > 0 && sinceTap().writeSteps >= moment.writeStep) {
      ++inWrites_;
      return fmt::format("after {} frames of its restore, at step {} of its store's writes", frames,
                         moment.writeStep);
    }
    return fmt::format("after {} frames of its restore ({} steps of its store's writes)", frames,
                       static_cast<int>(sinceTap().writeSteps));
  }

  /// Half of the kills land inside a write of the store, at one of its steps since the tap.
  Moment drawMoment() {
    constexpr float framesOfLongest = longestRestoreSeconds / engine::Time::nominalDelta;
    if (random_.chance(0.5f))
      return {static_cast<Frames>(framesOfLongest), random_.range(1, mostWriteSteps + 1)};
    return {static_cast<Frames>(random_.range(0.f, framesOfLongest)), 0};
  }

  int backupLevel() const {
    SQLite::Database backend{(services() / "backend.db").native(), SQLite::OPEN_READONLY};
    return backend.execAndGet("SELECT metadata ->> 'classicLevel' FROM objects").getInt();
  }

  /// Buys another order, which no backup holds yet, and sometimes backs up.
  void buyAndBackUp(Device& device) {
    Driver driver{nextSetup(device)};
    finishBoot(driver);
    Player{driver}.tap("top/shop");
    askFor(driver, product);
    pay(driver);
    collect(driver);
    driver.tap("shopDialog/close");
    driver.waitUntilGone("shopDialog");
    if (!random_.chance(0.5f)) return;
    Player{driver}.tap("home/settings");
    upload(driver);
  }

  const ScratchFolder folder_;
  engine::Random random_;
  std::array<Device, 2> devices_;
  int kills_ = 0;
  int untouched_ = 0;
  int restored_ = 0;
  int inWrites_ = 0;
};

void run(const Request& request) {
  for (const int hoursAhead : {2, -2}) {
    fmt::print("The tablet's clock {} the phone's\n", hoursAhead > 0 ? "ahead of" : "behind");
    Trial trial{request.seed + static_cast<std::uint64_t>(hoursAhead + 2), hoursAhead};
    while (trial.kills() < request.count) trial.restoreAndKill();
    trial.report();
  }
  fmt::print("Every order was granted exactly once after each kill\n");
}

void define(CLI::App& command) {
  const auto request = std::make_shared<Request>();
  command.add_option("--count", request->count, "Kills for each order of the two clocks")
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", request->seed, "Of the moments");
  command.callback([request] { run(*request); });
}

const Command restoreKills{"restore-kills",
                           "Kill two devices' games at random moments of a restore, and see that every order "
                           "was granted once",
                           define};

}  // namespace
