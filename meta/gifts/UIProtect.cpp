/*
 * Adds the hints to the user record, then updates the game screen, sets a user property and
 * closes.
 */
#include "meta/gifts/UIProtect.h"

#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

void UIProtect::start() {
  btnCollect->onClick.add([this] { btnCollectClick(); });
}

void UIProtect::BeforeShow() {
  canClick = true;
  StackedDialog::BeforeShow();
}

void UIProtect::btnCollectClick() {
  // BeforeShow sets the flag again, so each showing pays out at most once, however often the
  // button is clicked.
  if (!std::exchange(canClick, false)) return;
  playSound(GameMusic::BTN_CLICK);
  user().addTip(hints);
  ui().uIGame->UpdatePromote();
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::USER_PROTECT_BUNDLE, true);
  Close();
}
