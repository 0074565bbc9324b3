/*
 * Lets the gift be taken once per showing: BeforeShow arms the button, and the first click disarms
 * and hides it before the user record grants the gift.
 */
#include "meta/gifts/UIGiftNewhand.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

void UIGiftNewhand::start() {
  btnCollect->onClick.add([this] { btnCollectShow(); });
}

void UIGiftNewhand::BeforeShow() {
  ui().uITop->topTodown();
  btnCollect->setActive(true);
  StackedDialog::BeforeShow();
  canClick = true;
}

void UIGiftNewhand::BeforeClose() { ui().uITop->topTotop(); }

void UIGiftNewhand::btnCollectShow() {
  // Reads and clears the flag in one step, so a second click grants nothing.
  if (!std::exchange(canClick, false)) return;
  playSound(GameMusic::BTN_CLICK);
  btnCollect->setActive(false);
  user().getNewgiftHand();
  GameUser::SendAppsflyerRookie();
}
