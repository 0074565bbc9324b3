/*
 * Brings the screen to a playable state for one level. Init finds the level, decides whether the
 * butterfly event applies, resets the state of the last run, lays out board and wheel, and offers
 * gifts and tips; then checkData either restores a stored run or starts a fresh one. The steps
 * pass results on through members such as level_, pupaType, btnDelegate and specialInAnserIndex,
 * so their order matters.
 */
#include <algorithm>

#include "butterfly/Butterfly.h"
#include "butterfly/pupa.h"
#include "classic/board/Board.h"
#include "classic/extras/UITipsBanner.h"
#include "classic/game/UIGame.h"
#include "engine/device/Log.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/gifts/UIGiftNewhand.h"
#include "meta/gifts/UIProtect.h"
#include "quote/UIGameQuoteBtn.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"
#include "shell/catalogue/GameMap.h"

// A level that the catalogue lacks is logged as process + 1 and leaves the screen before any state
// is changed.
void UIGame::Init(int process) {
  level_ = ui().gameMap->GetGameLevelWithIndex(process);
  if (!level_) {
    engine::log::warn("The catalogue has no level {}", process + 1);
    GameExit();
    return closeToHome();
  }
  GameUser& player = user();
  loadStatistics();
  TAEvent::SendUserProps(TAEventType::SET, "wealth", player.GameMoney);
  if (process >= player.fitstShowTimeRewardIndex || player.firstShowTimeReward) OpenTimeWardGift();
  pupaType = ui().returnPupaType(player.ActivityCollectButterfly, "UIGAME");
  // The event runs only at or beyond the player's progress: with levelProcress 41, a replay of
  // level index 40 has no pupas.
  isActivity = player.checkButterflyEvent() && process >= player.levelProcress;
  InitActivity();

  // Must come before layOutLevel and checkData: it sets specialInAnserIndex back to -1 and clears
  // Extra and pupaNum, which those two then fill.
  resetForLevel(process);
  InitBtn();
  GAEvent::Instance().SendStartNewLevel();
  GAEvent::Instance().SendProgression(GAEvent::levelStart);
  layOutLevel(*level_);
  offerGifts();
  // Runs after layOutLevel because showCoinLetterTip looks up cells on the board. The exchange
  // empties btnDelegate, so a tip is handed over once.
  notify(std::exchange(btnDelegate, {}));

  GameIn();
  const bool resumed = checkData();
  drawRankNotice();
  pvpObj->setActive(player.isInChampionshipSpellOut);
  // The last run may have ended between a reveal and the check that follows it.
  if (resumed) WinCheck();
}

void UIGame::resetForLevel(int process) {
  showHeadings(process);
  ui().uICoinEff->Init();
  user().Notification.clear();
  Extra.clear();
  showRankTips = enShowComboo = promoteEffectMode = false;
  repeatExtraWord = usePropTimesInSameLevel = 0;
  // For pupaNum, -1 means that no pupas were set up, and passLevel then credits none. For
  // specialInAnserIndex it means that no answer holds a coin, and pupaWords then drops no word.
  pupaNum = lastIndex = specialInAnserIndex = -1;

  uIGameQuoteBtn->setActive(false);
  btnDictionary->setActive(false);
  HummerInit();
  UpdatePromote();
  moveExtraButtonTo(*UIGameThesaurusContent);
  showExtraCount(0);
}

void UIGame::layOutLevel(const GameLevel& level) {
  const UIControl& theme = ui();
  const Block::Colors cells = sectionCellColors();
  const Color disc = cells.oriColor;
  const Color ink = cells.textTipsColor;
  theme.uITipsBanner->bkg->color = theme.useTipsBannerColor;
  wheel->useCircle->color = disc;

  // True if no answer has three letters, as with answers of 4, 5 and 6. isNewExtraWord then asks
  // for at least four letters, and refuseWord explains why a word of three fails.
  ban3 = std::ranges::none_of(level.levelAnswers, [](const std::string& word) { return word.size() == 3; });
  ban3Obj->setActive(ban3);
  board->layOut(level, cells);
  wheel->layOut(level.answerString, LetterWheel::shapeFor(static_cast<int>(level.answerString.size())),
                {.selection = theme.useLevelColor, .normalText = ink, .selectedText = theme.useTextColor});
  const auto holdsCoin = [&level](Vec2 cell) { return holds(level.specialData, cell); };
  // If several answers hold a special cell, the last of them is kept.
  for (std::size_t answer = 0; answer < level.levelDatas.size(); ++answer)
    if (std::ranges::any_of(level.levelDatas[answer], holdsCoin))
      specialInAnserIndex = static_cast<int>(answer);
}

// pupaType must be set before this call, since it picks the background and is given to both pupas.
void UIGame::InitActivity() {
  activityObj->setActive(isActivity);
  levelInfoObj->setActive(!isActivity);
  if (isActivity) {
    ButterflyBkg->sprite = butterfyBkgs.at(pupaType);
    activityPupa->Init(pupaType);
    victoryPupa->Init(pupaType);
    victoryButterfly->refresh();
  }
  victoryPupa->setActive(false);
}

void UIGame::OpenTimeWardGift() {
  TimeGiftContent->setActive(true);
  TimeRewardAni->setTrigger("repeat");
}

void UIGame::InitBtn() {
  constexpr int allBoostersAfter = 82;
  GameUser& player = user();
  // btnDelegate has room for one tip, so a later check that applies replaces an earlier one: if
  // the hint and rocket tips fall on the same level, only the rocket tip is left to show.
  const auto introduce = [this](UITips::Type tip) { btnDelegate = [this, tip] { showTip(tip); }; };
  btnDelegate = {};

  // The level is compared first, so the flag is set only on the level where the tip is due.
  if (nowlevel == player.firstShowTipsIndex && !std::exchange(player.firstShowTip, true))
    introduce(UITips::Hint);
  if (nowlevel == player.firstShowExtraCoinIndex && !std::exchange(player.firstShowExtraCoin, true))
    btnDelegate = [this] { showCoinLetterTip(); };
  if (player.firstShowAllPromote && nowlevel == player.firstShowAllPromoteIndex) {
    showTip(UITips::Bundle);
    player.firstShowAllPromoteIndex = GameUser::introduced;
  }
  if (player.firstShowHummer && nowlevel == player.firstShowHummerIndex) {
    introduce(UITips::Hammer);
    player.setHummerTipOut();
  }
  if (player.firstShowRocket && nowlevel == player.firstShowRocketIndex) {
    introduce(UITips::Rocket);
    player.setRocketTipOut();
  }

  // From progress 83 on, both booster buttons are shown even if their first-show flags were never
  // set.
  const bool veteran = player.levelProcress > allBoostersAfter;
  btnExtraWord->setActive(player.firsShowExtra);
  btnHummer.button->setActive(player.firstShowHummer || veteran);
  btnRock.button->setActive(player.firstShowRocket || veteran);
}

void UIGame::showTip(int type) {
  ui().uITips->Show();
  ui().uITips->Init(type);
}

void UIGame::showCoinLetterTip() {
  showTip(UITips::ExtraCoin);
  const bool groupA = user().ABTEXT == "ATEXT";
  // Three neighbouring indexes are copied to the tip: 3, 4 and 5 for group A, otherwise 4, 5 and
  // 6. An index without a cell is skipped.
  const int first = groupA ? 3 : 4;
  for (int index = first; index < first + 3; ++index)
    if (Block* cell = board->cell(index)) ui().uITips->copyObj(cell->node(), groupA ? 1.875f : 2.2f);
}

void UIGame::UpdatePromote() {
  const GameUser& player = user();
  btnTip.show(player.promoteTip, player.promoteTipCost);
  btnHummer.show(player.promoteHummer, player.promoteHummerCost);
  btnRock.show(player.promoteRocket, player.promoteRocketCost);
}

void UIGame::offerGifts() {
  constexpr int fewCoins = 99;
  GameUser& player = user();
  if (player.firShowNewGiftHandBool && nowlevel == player.firstShowNewGiftHand) ui().uIGiftNewhand->Show();

  const bool mayProtect =
      player.protectMode && !player.protectBundle && nowlevel <= player.protectBundleIndex;
  // 99 coins still qualify, 100 do not. Both flags are changed before the window is shown, and
  // either one alone keeps mayProtect false from then on.
  if (mayProtect && nowlevel == player.levelProcress && player.GameMoney <= fewCoins) {
    player.protectMode = false;
    player.protectBundle = true;
    ui().uIProtect->Show();
  }
}

void UIGame::drawRankNotice() {
  GameUser& player = user();
  // A noticeState of -1 means that nothing has been drawn yet. The draw is saved at once, so
  // entering the level again keeps the same value.
  if (!rankNoticeDue() || player.noticeState != -1) return;
  player.noticeState = world().random.range(0, returnAnswerCount() + 1);
  GameUser::Save();
}

// Both the draw at the start and the bubble in starGrowBrillance ask here, so they agree on the
// level.
bool UIGame::rankNoticeDue() const {
  return user().shouldShowLevelUpNotice && nowlevel == user().noticeLevel;
}
