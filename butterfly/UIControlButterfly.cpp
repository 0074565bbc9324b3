/*
 * Chooses the pupa type for the open scene as a remainder of its next id plus `extra`; without a
 * valid scene the type is 0.
 */
#include "butterfly/Collection.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

int UIControl::returnPupaType(int extra, std::string_view tag) {
  const int scene = user().butterActicity;
  return scene >= 0 && scene < butterflies::scenes ? returnNum(Collection::of(scene).nextId, extra, tag) : 0;
}

int UIControl::returnNum(int id, int activityCollect, std::string_view /*tag*/) {
  // Added in 64 bits, so two large values cannot overflow.
  const std::int64_t number = std::int64_t{id} + activityCollect;
  return number < butterflies::pupaTypes ? 0 : static_cast<int>(number % butterflies::pupaTypes);
}
