/*
 * Shows or hides the banner each frame as the store fails or recovers.
 */
#include "shell/SaveWarning.h"

#include "foundation/GameMusic.h"

void SaveWarning::start() {
  btnClose->onClick.add([this] { btnCloseClick(); });
}

void SaveWarning::update() {
  if (!world().store.failing()) return banner->setActive(false);

  const bool quitting = world().stayingUntilSaved();
  // Neither flag is ever cleared, so each of the two texts appears at most once.
  if (quitting ? std::exchange(toldOfQuit_, true) : std::exchange(told_, true)) return;
  information->text = quitting ? quittingText : playingText;
  banner->setActive(true);
}

void SaveWarning::btnCloseClick() {
  playSound(GameMusic::BTN_CLICK);
  banner->setActive(false);
}
