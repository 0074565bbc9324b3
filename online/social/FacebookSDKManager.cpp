/*
 * Runs the social login from start-up to sign-out. InitSDK initializes the network or, if that is
 * done, activates it; a session that is still logged in is then taken over, and otherwise a stored
 * token is checked silently. The silent check and CallFBLogin end in the same success and failure
 * callbacks, which keep isLogin and the home screen's button in step.
 */
#include "online/social/FacebookSDKManager.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/settings/UINet.h"
#include "online/boards/UIRankNew.h"
#include "online/social/UIFBLogin.h"
#include "services/Faults.h"
#include "shell/UIControl.h"

namespace {

SocialNetwork& network() { return service<SocialNetwork>(); }

// Game time stands still while the game is not shown.
void HideGameCallback(bool gameShown) { world().time.scale = gameShown ? 1.f : 0.f; }

void reportLogin(const char* event, std::string type) {
  TAEvent::SendEvent(event, {{TAEvent::FBLOGIN_TYPE, std::move(type)}});
}

}  // namespace

void FacebookSDKManager::onPause(bool paused) {
  // The exchange yields the previous state, so only a return after a recorded pause runs InitSDK;
  // a first call with false does nothing.
  if (std::exchange(isTurnInBackground, paused) && !paused) InitSDK();
}

void FacebookSDKManager::InitSDK() {
  if (network().initialized()) ActiviteApp();
  else FBInit();
}

void FacebookSDKManager::FBInit() {
  if (!networkReachable()) return;
  network().initialize(HideGameCallback).then(*this, [this](const Request<>&) { InitCallback(); });
}

void FacebookSDKManager::InitCallback() {
  if (network().initialized()) ActiviteApp();
  else engine::log::warn("Failed to initialize the social login");
}

void FacebookSDKManager::ActiviteApp() {
  network().activateApp();
  if (const auto token = network().currentToken(); token && network().loggedIn())
    return LoginSuccessedCallback(*token);
  isLogin = false;
  QuicklyLogin();
}

void FacebookSDKManager::QuicklyLogin() {
  const auto token = network().currentToken();
  // Without a token, or with one that has expired, the silent attempt ends here and the player
  // sees no failure message.
  if (!token || token->expiresAt <= world().clock.unixTime()) return;
  network().retrieveLoginStatus().then(*this,
                                       [this](const Request<>& status) { LoginStatusCallBack(status.ok()); });
}

void FacebookSDKManager::LoginStatusCallBack(bool confirmed) {
  if (const auto token = network().currentToken(); token && confirmed) {
    LoginSuccessedCallback(*token);
    reportLogin(TAEvent::FBLOGIN_SUCCESSED, "QuicklyLogin " + token->userId);
  } else {
    LoginFailedCallBack(false, "the stored login was not confirmed");
    reportLogin(TAEvent::FBLOGIN_FAILED, "QuicklyLogin");
  }
}

void FacebookSDKManager::offerLogin() {
  if (user().firstFBLogin) ui().uIFBLogin->Show();
  else CallFBLogin();
}

void FacebookSDKManager::CallFBLogin() {
  FBLogin(std::bind_front(&FacebookSDKManager::LoginSuccessedCallback, this),
          std::bind_front(&FacebookSDKManager::LoginFailedCallBack, this));
}

void FacebookSDKManager::FBLogin(OnLoginSuccessed succeeded, OnLoginFailed failed) {
  // The exchange must come last: the short circuit then sets isAsking_ only when a request
  // follows, whose answer clears it. Tested earlier, it would stay set after a refused call and
  // block later logins.
  if (!network().initialized() || isLogin || std::exchange(isAsking_, true)) return;
  network().logIn({"public_profile", "email"}).then(*this, [this, succeeded, failed](const auto& login) {
    isAsking_ = false;
    const auto token = network().currentToken();
    if (!login.ok() || !network().loggedIn() || !token) {
      // A value is read only from a request that succeeded, so ok() is tested first; a failed
      // request is passed on as not cancelled.
      failed(login.ok() && login.value() == SocialNetwork::Login::Cancelled, "the login was not granted");
      return reportLogin(TAEvent::FBLOGIN_FAILED, "NormalLogin");
    }
    succeeded(*token);
    reportLogin(TAEvent::FBLOGIN_SUCCESSED, "NormalLogin  " + token->userId);
    sendAttribution("fb_login_successed");
    FirebaseEvent::Instance().OnEvent("fb_login_successed");
  });
}

void FacebookSDKManager::FBLogOut() {
  if (!canQuery()) return;
  TAEvent::SendEvent(TAEvent::FBLOGOUT, {});
  network().logOut();
  isLogin = false;
  SwitchLoginStateCallBack(false);
}

bool FacebookSDKManager::canQuery() const { return isLogin && network().initialized(); }

void FacebookSDKManager::LoginSuccessedCallback(const AccessToken& token) {
  isLogin = true;
  user().facebookUserID = token.userId;
  GameUser::Save();
  SwitchLoginStateCallBack(true);
  UIRankNew& boards = *ui().uIRankNew;
  // A friends' board that is already open is drawn again, now that the player is logged in.
  if (ui().UIStack.contains("UIRankNew") && scopeOf(boards.curLeadBoardIndex) == BoardScope::Friend)
    boards.DrawFriendData(boards.curLeadBoardIndex);
}

void FacebookSDKManager::LoginFailedCallBack(bool cancelled, const std::string& error) {
  engine::log::info("Social login {}: {}", cancelled ? "cancelled" : "failed", error);
  isLogin = false;
  SwitchLoginStateCallBack(false);
  ui().uINet->setCustomInfomation("Login Failed");
  ui().uINet->Show();
}

void FacebookSDKManager::SwitchLoginStateCallBack(bool login) {
  ui().uIHome->btnShowFBLogin->setActive(true);
  ui().uIHome->fbSignTxt->text = login ? "SIGN OUT" : "SIGN IN";
  if (!login) return;
  // Reading and clearing the flag in one step pays the reward of 300 once; later logins, silent
  // ones too, find it false. A failed login has returned above and leaves the reward due.
  const bool rewardDue = std::exchange(user().firstFBLogin, false);
  if (rewardDue) user().addMoney(firstLoginReward);
  if (!ui().UIStack.contains("UIFBLogin")) return;
  if (rewardDue) ui().uIFBLogin->CoinFly();
  else ui().uIFBLogin->Close();
}
