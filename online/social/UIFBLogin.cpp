/*
 * Wires the login dialog's two buttons, starts the social login and sets off the coin flight from
 * the coin icon's place.
 */
#include "online/social/UIFBLogin.h"

#include "foundation/GameMusic.h"
#include "online/social/FacebookSDKManager.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

void UIFBLogin::awake() {
  StackedDialog::awake();
  btnExit->onClick.add([this] { ExitClick(); });
  btnLogin->onClick.add([this] { FBLoginClick(); });
}

void UIFBLogin::ExitClick() { dismiss(); }

void UIFBLogin::FBLoginClick() {
  // A player who is already logged in gets neither the click sound nor a second login.
  if (FacebookSDKManager::Instance().isLogin) return;
  playSound(GameMusic::BTN_CLICK);
  FacebookSDKManager::Instance().CallFBLogin();
}

void UIFBLogin::CoinFly() {
  ui().uITop->topTodown();
  ui().uICoinEff->Init();
  ui().uICoinEff->CreFBLoginCoinFly(coinIcon->position());
}
