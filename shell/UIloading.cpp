/*
 * Drives the loading bar and then hands control to the game. `Loading` starts a routine that
 * chases `mLoadingProgress` on the root controller, which the catalogue's boot steps raise. Once
 * the bar is full, the routine notifies the callback and closes the dialog, and `AfterClose` opens
 * the first real screen.
 */
#include "shell/UIloading.h"

#include "classic/combo/UICombo.h"
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/analytics/TAEvent.h"
#include "meta/home/UIHome.h"
#include "meta/shop/DataOrder.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

namespace {

void openTutorial() {
  UIControl& root = ui();
  user().saveGAday();
  // Publishes the image paths and the particle name that `Init` takes from the root below, so it
  // has to come first.
  root.gameMap->returnLevlInfo(user().levelProcress);
  root.uITheme->Show();
  root.uITheme->Init(root.useImagePath, root.useImageNextPath, root.useParticcaleName);
  VelmoraGame::GameMusic::Instance().PlayMusic(true);
  playSound(GameMusic::BTN_STAR);
  root.uIGameGuide->open();
}

void openHome() {
  Driftwick::DataOrder::Instance().CheckOrders();
  ui().uIHome->Show();
}

void countLogin() {
  ui().MonthAccumCheck();
  // `std::exchange` clears the flag while reading it, so a second login count does not send the
  // old event again.
  if (std::exchange(user().shouldSendOldUserEvent, false)) user().SendOldUserAFFALoginEvent();
  user().SetLoginDatas();
  user().SendAFFALoginDateEvent();
}

void handOverToPlay() {
  UIControl& root = ui();
  root.uICombo->Show();
  user().CheckSpellOutEvent();
  user().CheckQuoteUnlockChapter();
  if (UIGameGuide::isDue()) openTutorial();
  else openHome();
  root.starSendTag();
  root.uITop->comeBack();
  root.uIGame->showPigMoney(user().piggyBankMoney, std::to_string(user().piggyBankMoney));
  countLogin();
}

}  // namespace

void UIloading::Loading() {
  Show();
  isEnd = false;
  bar->fillAmount = 0;
  startRoutine(RunProgress());
}

Routine UIloading::RunProgress() {
  while (mProgress < 100) {
    // The bar gains at most one point a frame, so a jump from 70 to 90 still fills smoothly, over
    // 20 frames.
    if (ui().mLoadingProgress > static_cast<float>(mProgress))
      bar->fillAmount = static_cast<float>(++mProgress) / 100;
    co_await nextFrame();
  }
  notify(mLoadingCompleteCallback);
  co_await nextFrame();
  VelmoraGame::TAEvent::SendSimpleEvent("loading_success");
  Close();
}

void UIloading::AfterClose() {
  isEnd = true;
  handOverToPlay();
  engine::log::info("Loading is over");
}
