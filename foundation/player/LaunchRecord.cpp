/*
 * Holds the restore point in the world's state, so remember must run before a guarded step fails.
 */
#include "foundation/player/LaunchRecord.h"

#include "engine/device/Failure.h"
#include "foundation/Storage.h"

namespace LaunchRecord {
namespace {

struct Remembered {
  Callback putBack;
};

}  // namespace

void remember() { world().state<Remembered>().putBack = Storage::restorePoint(Storage::playerRecord); }

void guard(const Callback& step) {
  try {
    step();
  } catch (const engine::FatalError&) {
    notify(world().state<Remembered>().putBack);
    // Rethrown, so the failure still reaches the caller.
    throw;
  }
}

}  // namespace LaunchRecord
