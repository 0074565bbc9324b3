/*
 * Plays rounds until enough frames are counted, and removes a round's folder once it has passed.
 * The seed and the round number pick the stage and seed a generator, which fills in the rest of
 * the start and gives the monkey its own seed. An exception from the monkey becomes a `Broken`
 * that tells how to repeat the round. It leaves `run` before the removal, so the data of a failed
 * round stays on disk.
 */
#include "tools/driver/monkey/Rampage.h"

#include "tools/driver/OnlinePlay.h"
#include "tools/driver/QuotePlayer.h"
#include "tools/driver/monkey/Monkey.h"

namespace {

struct Stage {
  int level;  ///< The lowest; most lie just short of a feature's introduction.
  engine::DateTime clock;
  int quotesSolved = 0;
  bool hasBackup = false;  ///< Of another device, which is further on.
};

constexpr Stage stages[] = {
    {0, day::quiet},           {68, day::butterflies, 3},   {19, day::race}, {130, day::race, 6, true},
    {12, day::quiet},          {300, day::butterflies, 20}, {30, day::race}, {62, day::quiet, 2, true},
    {78, day::butterflies, 1}, {2, day::butterflies},       {38, day::race}, {2000, day::butterflies, 60},
    {95, day::butterflies}};
constexpr std::array<glm::ivec2, 3> screenSizes{{{540, 960}, {540, 1200}, {768, 1024}}};
constexpr std::array purses{0, 200, 1500, 50'000};

Start startAt(const Stage& stage, engine::Random& random) {
  Start start{.clock = stage.clock, .size = random.pick(screenSizes), .seed = random.bits()};
  // A player who has never started gets no edit, so the record stays as `prepare` wrote it.
  if (stage.level == 0) return start;
  start.level = stage.level + random.range(0, 3);
  start.edit = [stage, coins = random.pick(purses), bees = random.range(0, 3),
                pupas = stage.level >= GameUser{}.butterflyLockIndex ? random.range(0, 20)
                                                                     : 0](GameUser& player) {
    player.GameMoney = coins;
    player.protectMode = player.levelProcress <= player.protectBundleIndex;
    player.NewActivitySaveDay = {12, 13, 14};  // The event of that week has begun for this player.
    player.InActivityCollectPupa = pupas;
    // Whole division: 20 pupas give 3, and fewer than 6 give none.
    player.ActivityCollectButterfly = pupas / 6;
    player.promotebEE = bees;
    player.quoteLevelProcess = player.curInLevel = stage.quotesSolved;
    player.quoteNeedGuide = stage.quotesSolved == 0;
  };
  return start;
}

// Sets up a second device on the same services folder, 40 levels further on. Its driver is gone
// when this returns, as it must be before `playRound` prepares its own.
void leaveBackup(const Start& start, const std::filesystem::path& dataDir) {
  Driver other{prepare({.level = start.level + 40, .servicesDir = start.servicesDir}, dataDir)};
  finishBoot(other);
  onlinePlay::signIn(other, "Ann");
  other.wait(2);
  onlinePlay::addRivals(onlinePlay::worldBoard, 120, 40);
}

}  // namespace

void Rampage::run(std::int64_t frames, int firstRound, std::int64_t roundLength) {
  for (round_ = firstRound; frames_ < frames; ++round_) {
    playRound(roundLength);
    std::filesystem::remove_all(folder_ / "round");
  }
}

std::string Rampage::whereabouts() const {
  return fmt::format("Seed {}, round {}: repeat it with --seed {} --round {}\n{}", seed_, round_, seed_,
                     round_, monkey_ ? monkey_->trail() : "");
}

void Rampage::playRound(std::int64_t frames) {
  engine::Random random{engine::Random{seed_}.bits() + round_};
  // The 13 stages take turns: seed 5 in round 10 gives 15 % 13 = 2, the stage that starts at level
  // 19 to 22.
  const Stage& stage = stages[(seed_ + round_) % std::size(stages)];
  Start start = startAt(stage, random);
  start.servicesDir = folder_ / "round/services";
  if (stage.hasBackup) leaveBackup(start, folder_ / "round/other");

  Driver driver{prepare(start, folder_ / "round/data")};
  Monkey monkey{driver, random.bits()};
  monkey_ = &monkey;
  std::string failure;
  try {
    monkey.play(frames);
  } catch (const std::exception& thrown) {
    failure = fmt::format("{}\n{}", thrown.what(), whereabouts());
  }
  // The failure text needs the trail, so it is built while this pointer is still set. The throw
  // waits until it is cleared, because the monkey dies with this scope.
  monkey_ = nullptr;
  if (!failure.empty()) throw Broken{failure};

  frames_ += driver.frames();
  // Adds 0 or 1, so a screen that never showed is still listed, with 0.
  for (const auto& [name, showed] : monkey.screens()) screens_[name] += showed;
}
