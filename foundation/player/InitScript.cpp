/*
 * Loads the player record once per world, remembering the stored one first, since loading may save
 * over it.
 */
#include "foundation/InitScript.h"

#include "foundation/GameUser.h"
#include "foundation/player/LaunchRecord.h"

namespace {

struct Progress {
  bool alreadyInited = false;
};

}  // namespace

void InitScript::InitAll() {
  if (std::exchange(world().state<Progress>().alreadyInited, true)) return;
  LaunchRecord::remember();
  GameUser::ReadFromLocal();
}
