#include "meta/home/UIHome.h"

#include "butterfly/Butterfly.h"
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "engine/device/Json.h"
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

using RecordDates::Period;
using RecordDates::PeriodId;

/// Kept beside the record, which holds only the day of the month of its counts.
constexpr std::string_view countedDayName = "nowDay";
/// What the record holds before its first day, and when its counts belong to no day.
constexpr int noDay = -1;

/// All that a day counts and allows, which a new day resets.
struct DayCounts {
  int nowDayLevel = 0;
  int SpellWrongWord = 0;
  int EvDCollectExtraWord = 0;
  int sepcialCombo = 0;
  float adValue = 0;
  bool top10 = true, top20 = true, top30 = true, top40 = true, top50 = true;
  JSON_FIELDS(nowDayLevel, SpellWrongWord, EvDCollectExtraWord, sepcialCombo, adValue, top10, top20, top30,
              top40, top50)

  static DayCounts of(const GameUser& player) {
    return {player.nowDayLevel,  player.SpellWrongWord, player.EvDCollectExtraWord,
            player.sepcialCombo, player.adValue,        player.top10,
            player.top20,        player.top30,          player.top40,
            player.top50};
  }
  /// Within what a day could have counted: no more levels won than were ever won.
  void applyTo(GameUser& player) const {
    using RecordDates::givenBack;
    constexpr int mostCounted = 1'000'000;
    constexpr int mostCombos = 20;
    constexpr float mostDollars = 10'000;
    player.nowDayLevel = givenBack(nowDayLevel, player.levelProcress);
    player.SpellWrongWord = givenBack(SpellWrongWord, mostCounted);
    player.EvDCollectExtraWord = givenBack(EvDCollectExtraWord, mostCounted);
    player.sepcialCombo = givenBack(sepcialCombo, mostCombos);
    player.adValue = givenBack(adValue, mostDollars);
    std::tie(player.top10, player.top20, player.top30, player.top40, player.top50) =
        std::tie(top10, top20, top30, top40, top50);
  }
};

void markCountedDay(GameUser& player, const engine::DateTime& day) {
  player.nowDay = day.day;
  RecordDates::keep(countedDayName, day.date());
}

void beginNewDay(const engine::DateTime& today) {
  GameUser& player = user();
  markCountedDay(player, today);
  player.nowDayLevel = 0;
  player.SpellWrongWord = 0;
  player.EvDCollectExtraWord = 0;
  player.refreshCombo();
  player.refreshLTV();
}

/// The day whose counts the record holds. A record whose day of the month disagrees with the date beside it,
/// as one of an earlier release, holds today's when the days agree.
std::optional<PeriodId> countedDay(const GameUser& player, const engine::DateTime& today) {
  const auto marked = RecordDates::dateOf(countedDayName);
  if (marked && marked->day == player.nowDay) return RecordDates::periodOf(Period::dayCounters, *marked);
  if (player.nowDay != today.day) return std::nullopt;
  RecordDates::keep(countedDayName, today.date());
  return RecordDates::periodOf(Period::dayCounters, today);
}

RecordDates::Keeper dayKeeper(GameUser& player, const engine::DateTime& today) {
  return {
      .open = countedDay(player, today),
      .setAside =
          [&player] {
            // The counts stay until a day begins or goes on: a clock put back into a day that has ended
            // begins nothing.
            player.nowDay = noDay;
            GameUser::Save();
            return engine::json::write(DayCounts::of(player));
          },
      .resume =
          [&player](PeriodId day, const std::string& state) {
            engine::json::read<DayCounts>(state).value_or(DayCounts{}).applyTo(player);
            markCountedDay(player, RecordDates::beginOf(Period::dayCounters, day));
            GameUser::Save();
          },
      .begin = [today](PeriodId) { beginNewDay(today); },
  };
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
  RecordDates::review(Period::dayCounters, today, dayKeeper(user(), today));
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
