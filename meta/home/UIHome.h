#pragma once

#include "meta/shop/PiggyBank.h"
#include "shell/StackedDialog.h"

class Butterfly;

/// The screen between levels, and the way into everything else. Each opening refreshes its widgets and offers
/// at most one automatic pop-up.
class UIHome : public StackedDialog {
 public:
  UIHome() : StackedDialog("UIHome") {}

  Text* brillianceText = nullptr;
  Text* brillianceTitleText = nullptr;
  Text* brillianceTitle2Text = nullptr;  ///< Stands in for the other two while there is no brilliance.
  Text* levelBtnText = nullptr;
  Text* fbSignTxt = nullptr;
  Button* btnStarGame = nullptr;
  Button* btnDailyGift = nullptr;
  Button* btnSetting = nullptr;
  Button* btnLevel = nullptr;
  Button* btnAcademicTitle = nullptr;
  Button* btnPiggyBank = nullptr;
  Button* btnAvater = nullptr;
  Button* btnRank = nullptr;
  Button* btnShowFBLogin = nullptr;
  Node* dailyObj = nullptr;  ///< Holds `btnDailyGift`.
  Node* TitleContent = nullptr;
  Node* homeParticale = nullptr;
  Image* avatarImg = nullptr;
  Image* academicBkg = nullptr;
  std::vector<Image*> changeOriImgaeColor;

  // Places that other features fill with their own buttons. This screen only shows and hides them.
  Node* btnShowQuote = nullptr;
  Node* butterflyObj = nullptr;
  Node* pvpObj = nullptr;
  Butterfly* butterflyIcon = nullptr;

  Node* pinggyBankObj = nullptr;
  Node* piggyBankCoin = nullptr;
  Text* piggyBankText = nullptr;
  Image* piggyImage = nullptr;
  Animator* piggyAni = nullptr;
  PiggySprites pigs;

  /// Its gradient has the first two colours while this screen shows, and the other two afterwards.
  Image* shape = nullptr;
  Color mLeftColor;
  Color mRightColor;
  Color oriColorLeft;
  Color oriColorRight;

  void btnStarGameClick();
  /// Plays the current level, or replays an earlier one.
  void btnLevelStarGameClick(int level);
  /// Plays the current level, from the screen of a race or an event.
  void activityToStar();
  void btnDailyGiftClick();
  void btnbtnSettingClick();
  void btnbtnLevelClick();
  void btnAcademicTitleShow();
  void btnPiggyBanekShow();
  void btnbtnAvaterClick();
  void btnRankClick();
  void btnFBLoginClick();

  void Init();
  void refreshPiggyBank();
  void refreshAvatarImg();
  void reloadTitleName(const Sprite& badge);
  void changeToOriColor();

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;
  void AfterClose() override;

 private:
  void leaveFor(int level);
  void showGradient(Color left, Color right);
  void showParticles(bool shown);
  void checkDailyObj();
  void checkAvatarAndRank();
  void checkButterflyObj();
  void checkGameMode();

  // The automatic pop-ups, in their order of priority after the mail.
  void checkQuoteGuide();
  void checkSpelloutEndPoster();
  void checkSpelloutPoster();
  void checkButterflyPoster();
  void checkFBLoginGuide();
  void checkOption();

  // Each of these posters is offered once a run.
  bool isShowSpelloutPoster = false;
  bool isShow = false;  ///< The butterfly event's.
};
