/*
 * Shows the gifts waiting in the player record and pays them out when they are collected. The last
 * place picks the box and the first animation, but the amounts come from the record's gift counts
 * alone.
 */
#include "online/race/UIPVP_Reawards.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/Amount.h"
#include "online/race/RaceReward.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"

void UIPVP_Reawards::awake() {
  StackedDialog::awake();
  CollectBtn->onClick.add([this] { CollectGift(); });
}

void UIPVP_Reawards::BeforeShow() {
  Init();
  StackedDialog::BeforeShow();
}

void UIPVP_Reawards::Init() {
  const GameUser& player = user();
  const auto show = [](Node* item, Text* text, int amount) {
    item->setActive(amount > 0);
    text->text = amountText(amount);
  };
  show(rocketObj, rocketText, player.rocketGiftNum);
  show(hammerObj, hammerText, player.hammerGiftNum);
  show(hintObj, hintText, player.hintGiftNum);
  show(beeObj, beeText, player.beeGiftNum);
  coinText->text = bundleCoinText->text = amountText(player.coinGiftNum);

  const auto box = RaceReward::boxFor(player.lastSpellIndex);
  boxObj->setActive(box.has_value());
  if (box) {
    giftBoxImg->sprite = giftBoxSprites.at(*box);
    giftLidImg->sprite = giftLidSprites.at(*box);
  }
  // The trigger waits until the dialog has shown. The box is captured by value, as the local is
  // gone by then.
  afterShowCallback = [this, box] { SetAnimTrigger(box ? "Loop" : "CoinOpen"); };
}

void UIPVP_Reawards::LoopEvent() {
  if (++loopTime >= 2) SetAnimTrigger("GiftOpen");
}

void UIPVP_Reawards::CollectGift() {
  playSound(GameMusic::BTN_CLICK);
  GameUser& player = user();
  // Each count is set to zero as it is paid, so a second tap adds nothing. The save comes after
  // all five, so that it holds both sides of the exchange.
  player.addMoney(std::exchange(player.coinGiftNum, 0));
  player.addRockey(std::exchange(player.rocketGiftNum, 0));
  player.addHummer(std::exchange(player.hammerGiftNum, 0));
  player.addTip(std::exchange(player.hintGiftNum, 0));
  player.addBee(std::exchange(player.beeGiftNum, 0));
  GameUser::Save();
  ui().uICoinEff->CreSpellOutCoinFly((coinObj->activeSelf() ? coinImg : bundleCoinImg)->position());
}
