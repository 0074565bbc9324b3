/*
 * Takes the player through three states that offer switches: the watch button on opening, the
 * collect button once the video has paid, and neither after collecting. The money is added in the
 * video's callback, so a player who closes the dialog without collecting keeps it. The top bar is
 * moved on opening and on closing, and its figure is brought up to date last.
 */
#include "meta/videos/UIFreeCoins.h"

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/UIShop.h"
#include "sdk/ads/AdSdk.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

// The shop's mode picks the progress property: "QUOTE" reports quoteGameId under a key of its own,
// and other modes report gameId.
void reportOffer(const UIShop& shop) {
  const Property progress = shop.gameMode == "QUOTE"
                                ? Property{TAEvent::CUR_QUOTE_LEVELS_PROCESS, quoteGameId()}
                                : Property{TAEvent::GAME_ID, gameId()};
  TAEvent::SendEvent(TAEvent::AD_SHOW, {progress, {TAEvent::AD_SITUATION, shop.situation}});
}

}  // namespace

void UIFreeCoins::start() {
  btnClose->onClick.add([this] { btnCloseClick(); });
  btnWatchVideo->onClick.add([this] { btnWatchVideoClick(); });
  btnCollect->onClick.add([this] { btnbtnCollectShowClick(); });
}

void UIFreeCoins::BeforeShow() {
  ui().uITop->topTodown();
  GAEvent::Instance().SendCustom(GAEvent::VIDEO_POPUP);
  StackedDialog::BeforeShow();
  // The last showing may have ended with the collect button or with none.
  offer(btnWatchVideo);
  reportOffer(*ui().uIShop);
}

void UIFreeCoins::InitState() {
  ui().uICoinEff->Init();
  offer(btnWatchVideo);
}

void UIFreeCoins::offer(const Button* button) {
  btnWatchVideo->setActive(button == btnWatchVideo);
  btnCollect->setActive(button == btnCollect);
}

void UIFreeCoins::btnWatchVideoClick() {
  GAEvent::Instance().SendCustom(GAEvent::VIDEO_WATCH_CLICK);
  playSound(GameMusic::BTN_CLICK);
  auto& ads = VelmoraSDK::AdSdk::Instance();
  // With no video ready, nothing more happens and the button stays for another try.
  if (ads.IsVideoReady()) ads.ShowRewardedVideo([this] { onVideoWatched(); });
}

void UIFreeCoins::onVideoWatched() {
  user().checkD0_ADS_20();
  user().addMoney(reward);
  user().addVideoTimes();
  user().addSpecialVideo();
  SetAnimTrigger("Collet");
  offer(btnCollect);
  TAEvent::SendUserProps(TAEventType::ADD, TAEvent::REWARDAD_TIMES, 1);
}

void UIFreeCoins::btnbtnCollectShowClick() {
  playSound(GameMusic::BTN_CLICK);
  SetAnimTrigger("CollectMoney");
  GAEvent::Instance().SendCustom(GAEvent::VIDEO_COMPLETE);
  // With both buttons hidden, a second click cannot start the flight again.
  offer(nullptr);
  ui().uICoinEff->Init();
  ui().uICoinEff->CreVideoFlty(Coin->position());
}

void UIFreeCoins::btnCloseClick() { dismiss(); }

void UIFreeCoins::BeforeClose() { ui().uITop->topTotop(); }

void UIFreeCoins::AfterClose() {
  StackedDialog::AfterClose();
  // Needed even without a collect click, as the money was added when the video ended.
  ui().uITop->UpdateMoney();
}
