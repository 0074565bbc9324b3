/*
 * Throws `Broken` at the first rule that fails: the captured log is read first, then the coins,
 * then three progress counters, which are compared with those of the call before.
 */
#include "tools/driver/monkey/Watchdog.h"

#include "foundation/GameUser.h"
#include "services/Faults.h"

namespace {

struct Measure {
  const char* name;
  int GameUser::*field;
};

constexpr std::array<Measure, 3> measures{{{"classic progress", &GameUser::levelProcress},
                                           {"quote progress", &GameUser::quoteLevelProcess},
                                           {"brilliance", &GameUser::Brilliance}}};

}  // namespace

void Watchdog::check() {
  checkLog();
  if (user().GameMoney < 0) throw Broken{fmt::format("The player has {} coins", user().GameMoney)};
  checkProgress();
}

// The flag is never taken back, so the error stays expected after the switch is off again.
void Watchdog::noteFaults() {
  backendMayBeMissing_ |= faults().ignoringConnection().modeOf("backend.dependencies") == Faults::Mode::Fail;
}

void Watchdog::checkLog() {
  for (const std::string& error : log_.errors())
    if (!backendMayBeMissing_ || !error.starts_with("Could not resolve all"))
      throw Broken{"An error was logged: " + error};
  log_.clear();
}

void Watchdog::checkProgress() {
  // A restore and a deletion both seal the store, and the next run starts from what they left in it.
  if (world().store.sealed()) return progress_.reset();

  // Moves the old values out and puts zeros in their place, which the loop fills. The first call,
  // or the first after a reset, has nothing to compare and only records. Going from 12 to 11
  // throws; staying at 12 does not.
  const auto before = std::exchange(progress_, std::array<int, measures.size()>{});
  for (std::size_t i = 0; i < measures.size(); ++i) {
    const int now = (*progress_)[i] = user().*measures[i].field;
    if (before && now < (*before)[i])
      throw Broken{fmt::format("The {} went back from {} to {}", measures[i].name, (*before)[i], now)};
  }
}
