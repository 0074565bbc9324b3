/*
 * Connects the home screen's buttons to their handlers and carries out the clicks. A level start
 * goes through leaveFor, which stores a callback and closes the screen; the callback then calls
 * play, which shows the theme and either the tutorial or the game. The other buttons leave the
 * home screen as it is and open a dialog, except the Facebook one, which may log in or out
 * instead.
 */
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/gifts/UIDailyRewards.h"
#include "meta/home/UIHome.h"
#include "meta/levelmap/UILevel.h"
#include "meta/profile/UIActivityEntry.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/UIPiggyBank.h"
#include "meta/titles/UIAcademicTitle.h"
#include "online/FirebaseManager.h"
#include "online/boards/UIRank.h"
#include "online/social/FacebookSDKManager.h"
#include "online/social/UIFBLogin.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/catalogue/GameMap.h"

namespace {

void open(UIDialog& dialog, std::string_view sound = GameMusic::BTN_CLICK) {
  playSound(sound);
  dialog.Show();
}

// The player's current level starts through InitNewGame, or through the tutorial if that is due. A
// different one, such as level 4 with levelProcress at 9, is passed by number to InitLevelNewGame.
void play(int level) {
  UIControl& root = ui();
  root.uITheme->Show();
  root.uITheme->Init(root.useImagePath, root.useImageNextPath, root.useParticcaleName);
  // A player who left the tutorial takes it again from its start, not on the game screen.
  if (level == user().levelProcress && UIGameGuide::isDue()) return root.uIGameGuide->open();
  UIGame& game = *root.uIGame;
  game.Show();
  game.startRoutine(level == user().levelProcress ? game.InitNewGame() : game.InitLevelNewGame(level));
}

}  // namespace

void UIHome::start() {
  const std::pair<Button*, void (UIHome::*)()> handlers[] = {
      {btnStarGame, &UIHome::btnStarGameClick},          {btnDailyGift, &UIHome::btnDailyGiftClick},
      {btnSetting, &UIHome::btnbtnSettingClick},         {btnLevel, &UIHome::btnbtnLevelClick},
      {btnAcademicTitle, &UIHome::btnAcademicTitleShow}, {btnPiggyBank, &UIHome::btnPiggyBanekShow},
      {btnAvater, &UIHome::btnbtnAvaterClick},           {btnRank, &UIHome::btnRankClick},
      {btnShowFBLogin, &UIHome::btnFBLoginClick},
  };
  // Ties each member function to this screen, so a click needs no further argument. All the
  // buttons in the table must be set by now.
  for (const auto& [button, handler] : handlers) button->onClick.add(std::bind_front(handler, this));
}

void UIHome::btnStarGameClick() { btnLevelStarGameClick(ui().gameMap->playable(user().levelProcress)); }

void UIHome::btnLevelStarGameClick(int level) {
  // Runs for a replay, and also for the play button when playable returns a level other than
  // levelProcress.
  if (level != user().levelProcress) user().haveData = false;
  playSound(GameMusic::BTN_STAR);
  leaveFor(level);
}

void UIHome::activityToStar() { leaveFor(ui().gameMap->playable(user().levelProcress)); }

// The callback is set before Close, because the level is to start only once this screen has
// closed. The music and the level's info are switched beforehand.
void UIHome::leaveFor(int level) {
  GameMusic::Instance().PlayMusic(true);
  ui().gameMap->returnLevlInfo(level);
  afterCloseCallback = [this, level] {
    afterCloseCallback = {};
    play(level);
  };
  Close();
}

// The entry is hidden as soon as the dialog opens, whether or not a gift is then collected. The
// next BeforeShow decides anew through checkDailyObj, which shows it while isNewDay holds.
void UIHome::btnDailyGiftClick() {
  open(*ui().uIDailyRewards);
  dailyObj->setActive(false);
}

void UIHome::btnbtnSettingClick() { open(*ui().uIOptions); }

void UIHome::btnbtnLevelClick() { open(*ui().uILevel); }

void UIHome::btnAcademicTitleShow() { open(*ui().uIAcademicTitle); }

void UIHome::btnPiggyBanekShow() { open(*ui().uIPiggyBank); }

void UIHome::btnbtnAvaterClick() { open(*ui().uIActivityEntry, GameMusic::BTN_STAR); }

void UIHome::btnRankClick() {
  FirebaseManager::Instance();
  open(*ui().uIRank);
}

void UIHome::btnFBLoginClick() {
  playSound(GameMusic::BTN_CLICK);
  FacebookSDKManager& facebook = FacebookSDKManager::Instance();
  if (facebook.isLogin) {
    facebook.FBLogOut();
  } else if (user().firstFBLogin) {
    engine::log::info("First login: offering its reward");
    ui().uIFBLogin->Show();
  } else {
    engine::log::info("Logging in again");
    facebook.CallFBLogin();
  }
}
