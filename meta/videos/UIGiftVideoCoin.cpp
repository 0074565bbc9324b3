/*
 * Pays the gift on opening and lets one press start the coin flight: canClick is set at each
 * showing and used up by the first press.
 */
#include "meta/videos/UIGiftVideoCoin.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/Amount.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

void UIGiftVideoCoin::start() {
  collect->onClick.add([this] { btnCollect(); });
}

void UIGiftVideoCoin::BeforeShow() {
  ui().uITop->topTodown();
  canClick = true;
  collect->setActive(true);
  StackedDialog::BeforeShow();
  coinText->text = amountText(getCoin);
  // Each showing pays getCoin, so setCoin must come before Show.
  user().addMoney(getCoin);
}

void UIGiftVideoCoin::btnCollect() {
  if (!std::exchange(canClick, false)) return;
  collect->setActive(false);
  SetAnimTrigger("Collect");
  playSound(GameMusic::BTN_CLICK);
  ui().uICoinEff->CreVideoCoinFly(coin->position());
}

void UIGiftVideoCoin::BeforeClose() { ui().uITop->topTotop(); }
