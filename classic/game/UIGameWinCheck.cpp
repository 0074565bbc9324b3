/*
 * Checks whether the board is complete and, if it is, ends the run and credits the pass. WinCheck
 * reports the win and starts the victory, then settles the revealed cells, either at once or after
 * a timed colour effect. Both ways end in passLevel, which updates the player, saves and plays the
 * victory; cheatWinCheck gets there without a complete board and without the report.
 */
#include <algorithm>

#include "butterfly/Butterfly.h"
#include "classic/board/Board.h"
#include "classic/combo/UICombo.h"
#include "classic/dictionary/UIDictionary.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "quote/UIGameQuoteBtn.h"
#include "shell/UIControl.h"

namespace {

bool revealed(const Block* cell) { return cell->type == Block::Type::Revealed; }

}  // namespace

void UIGame::WinCheck() {
  isNew = giftOpen = false;
  if (!board->complete()) {
    // Boosters may have filled a whole answer while others are still open, so such words are
    // recorded here too.
    starGroupCheck(true);
    return hintAtLastWord();
  }
  ui().uICombo->setFinishGame();
  ui().uICombo->aniEnd();
  reportWin();
  user().ClearGamePlayCatch();
  beginVictory();
  for (Block* cell : board->blocks) cell->closeBlockBtn();

  if (promoteEffectMode && std::ranges::any_of(board->blocks, revealed)) {
    startRoutine(testPromoteEffect());
  } else {
    settleRevealedCells();
    passLevel(promoteEffectMode);
  }
}

float UIGame::starGroupCheck(bool playAni) { return promoteEffectMode ? groupCheck(playAni) : 0; }

// Records each answer whose letters are all on the board although it was not spelled. The result
// is the longest series of delays: three revealed cells start at 0, 0.168 and 0.336 s and give
// 0.504 s, which testPromoteEffect waits for.
float UIGame::groupCheck(bool playAni) {
  constexpr float promoteAniTime = 0.168f;
  float longest = 0;
  for (int answer = 0; answer < returnAnswerCount(); ++answer) {
    // addFoundWord does not look for duplicates, so words already found must be skipped here.
    if (!board->holdsAllLetters(answer) || holds(operaAnswer(), board->cheatAnswer[answer])) continue;
    float delay = 0;
    for (Block* cell : board->visibleCells(answer)) {
      if (!revealed(cell)) continue;
      cell->crePromoteColorTween(delay, playAni);
      delay += promoteAniTime;
    }
    addFoundWord(answer);
    longest = std::max(longest, delay);
  }
  return longest;
}

void UIGame::reportWin() {
  TAEvent::SendEvent("game_win", {{"game_id", levelId(nowlevel)},
                                  {"hints", hintNum},
                                  {"hummer", hummerNum},
                                  {"rocket", rocketNum},
                                  {"game_time", palyGameTime},
                                  {"fail_times", wrongWordTime},
                                  {"dictionary_click_times", DicNum},
                                  {"bonus_num", boundWordNum},
                                  {"change_times", changeNum},
                                  {"word_click_times", wordClickNum}});
}

void UIGame::beginVictory() {
  GameVictory();
  // Stays false until btnNextCanClick, which aniStop calls.
  NextCanClick = false;
  updatePiggyBankText();
  ban3Obj->setActive(false);
  GAEvent::Instance().SendProgression(GAEvent::levelComplete);
  GAEvent::Instance().SendCompleteNewLevel();
  victoryButterfly->ShowParticale();
  moveExtraButtonTo(*UItempThesaurusContent);
}

void UIGame::settleRevealedCells() {
  for (Block* cell : board->blocks) {
    if (!revealed(cell)) continue;
    // Tweens are cleared first, so that none goes on changing the cell after its final state is
    // set.
    cell->clearTween();
    cell->UpdateAniState(Block::Type::Solved);
  }
}

Routine UIGame::testPromoteEffect() {
  co_await seconds(starGroupCheck(true) + 0.1f);
  passLevel(false);
}

void UIGame::passLevel(bool withIntroductions) {
  GameUser& player = user();
  // Compared before player.passLevel is called, so it refers to the progress with which the level
  // was played.
  isNew = nowlevel == player.levelProcress;
  player.haveData = false;
  // Credited with the pass, so that a run that ends before it cannot earn them twice.
  if (pupaNum != -1) player.addActivityPupa(pupaNum);
  reloadTitleName(ui().leveTitleBg);
  if (withIntroductions) uIGameQuoteBtn->refreshState();
  player.passLevel(nowlevel);
  giftOpen = player.openGift;
  piggyObj->setActive(player.PiggyBankShow(nowlevel));
  if (withIntroductions) introduceFeatures();

  // Taken before returnUserTitleName is called, so the comparison uses the title held until then.
  // Going from 3 to 4 needs a change; staying at 3, or getting 0, does not.
  const int titleHeld = player.leveTitleName;
  nextIndexTitle = ui().returnUserTitleName(player.Brilliance);
  needChange = nextIndexTitle != titleHeld && nextIndexTitle >= 1;

  // The dictionary needs the found words of this run, so it is filled before clearData.
  ui().uIDictionary->Init(operaAnswer());
  player.clearData();
  // Counts the screen's own Extra, which is still filled after clearData and which CollectExtar
  // later turns into flying coins. The save comes after this credit and the pupas, so one write
  // holds them all.
  if (!Extra.empty()) player.addExtarMoney(static_cast<int>(Extra.size()));
  GameUser::Save();
  playVictory();
}

void UIGame::introduceFeatures() {
  GameUser& player = user();
  btnGameRank->setActive(player.isShowAvaterandRank);
  // The guide flag is used up only if the rank button is shown; btnNextCanClick later shows the
  // tip.
  if (player.isShowAvaterandRank && std::exchange(player.isShowRankGuide, false)) showRankTips = true;

  // True on the level just before the unlock: with quoteUnlockLevel 20, that is nowlevel 19.
  const bool unlocksQuotes = nowlevel + 1 == player.quoteUnlockLevel;
  uIGameQuoteBtn->setActive(unlocksQuotes);
  if (unlocksQuotes && player.quoteTestMode && std::exchange(player.firstShowQuote, false))
    player.showQuoteTip = true;
}

void UIGame::cheatWinCheck() {
  if (!isGamePlay() || board->complete()) return;
  beginVictory();
  settleRevealedCells();
  passLevel(true);
}
