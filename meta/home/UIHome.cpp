#include "meta/home/UIHome.h"

#include "butterfly/Butterfly.h"
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/player/RecordDates.h"
#include "meta/mail/UIEmail.h"
#include "shell/Avatars.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

namespace {

constexpr float playAboveQuotes = 320;
constexpr float playAlone = 160;

void beginNewDay(const engine::DateTime& today) {
  GameUser& player = user();
  RecordDates::markDay(RecordDates::Period::dayCounters, player.nowDay, today);
  player.nowDayLevel = 0;
  player.SpellWrongWord = 0;
  player.EvDCollectExtraWord = 0;
  player.refreshCombo();
  player.refreshLTV();
}

}  // namespace

void UIHome::BeforeShow() {
  UITop& top = *ui().uITop;
  top.refreshColor(top.shopColor[UITop::homeColor]);
  changeToOriColor();
  reloadTitleName(ui().leveTitleBg);
  showGradient(mLeftColor, mRightColor);
  StackedDialog::BeforeShow();
  refreshPiggyBank();
  GameMusic::Instance().PlayMusic(false);
  Init();
  checkDailyObj();

  ui().uIEmail->checkFirebaseRemoteConfig();
  checkQuoteGuide();
  checkAvatarAndRank();
  checkSpelloutEndPoster();
  checkSpelloutPoster();
  checkButterflyPoster();
  checkButterflyObj();
  checkGameMode();
  checkFBLoginGuide();
  checkOption();
  top.UpdateMoney();
}

void UIHome::AfterShow() { showParticles(true); }

void UIHome::BeforeClose() {
  showParticles(false);
  // The first level is taught as at a first start, which shows no banner.
  if (!UIGameGuide::isDue()) ui().ShowBanner();
  ui().uITop->UpdateMoney();
}

void UIHome::AfterClose() {
  showGradient(oriColorLeft, oriColorRight);
  StackedDialog::AfterClose();
}

void UIHome::Init() {
  const GameUser& player = user();
  // A new player sees the numbers too: brilliance 0 and the first level.
  brillianceText->text = engine::withThousands(std::max(player.Brilliance, 0));
  brillianceTitleText->text = "BRILLIANCE";
  brillianceTitle2Text->text = "";
  levelBtnText->text = fmt::format("LEVEL {}", ui().gameMap->playable(player.levelProcress) + 1);
  pvpObj->setActive(player.isInChampionshipSpellOut);
}

void UIHome::refreshPiggyBank() {
  GameUser& player = user();
  pinggyBankObj->setActive(player.ShowPiggyBank);
  if (!player.ShowPiggyBank) return;

  const std::optional<int> coins = player.piggyBankShown();
  piggyBankCoin->setActive(coins.has_value());
  piggyBankText->text = piggyBankLabel(coins);
  piggyAni->setTrigger(coins ? "pigNormal" : "pigHalt");
  piggyImage->sprite = pigs.pick(!coins);
}

void UIHome::refreshAvatarImg() { avatarImg->sprite = avatarSprite(user().userPicture); }

void UIHome::reloadTitleName(const Sprite& badge) {
  TitleContent->setActive(user().firstShowTitle);
  academicBkg->sprite = badge;
}

void UIHome::changeToOriColor() {
  for (Image* image : changeOriImgaeColor) image->color = ui().btnOriColore;
}

void UIHome::showGradient(Color left, Color right) { shape->gradient = Image::Gradient{left, right}; }

void UIHome::showParticles(bool shown) {
  if (shown) butterflyIcon->ShowParticale();
  else butterflyIcon->HiddenPartical();
  homeParticale->setActive(shown);
}

void UIHome::checkDailyObj() {
  const engine::DateTime today = world().clock.now();
  dailyObj->setActive(UIControl::isNewDay());
  if (RecordDates::mayBeginDay(RecordDates::Period::dayCounters, user().nowDay, today)) beginNewDay(today);
}

void UIHome::checkAvatarAndRank() {
  const bool shown = user().isShowAvaterandRank;
  btnAvater->setActive(shown);
  btnRank->setActive(shown);
  if (shown) refreshAvatarImg();
}

void UIHome::checkButterflyObj() {
  const bool running = user().checkButterflyEvent();
  butterflyObj->setActive(running);
  if (!running) return;
  butterflyIcon->refresh();
  ui().uIGame->victoryButterfly->refresh();
}

void UIHome::checkGameMode() {
  const bool hasQuotes = user().quoteTestMode && user().levelProcress >= user().quoteUnlockLevel;
  btnShowQuote->setActive(hasQuotes);
  btnStarGame->node().anchoredPosition = {0, hasQuotes ? playAboveQuotes : playAlone};
}
