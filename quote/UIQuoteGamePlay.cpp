/*
 * Takes a level from a right answer or a paid hint to the win. Both paths credit a solved blank
 * first, through `creditSolvedBlank`, and show it afterwards, ending in `moveOn`, which opens the
 * next blank or starts the celebration. `gameState` is PAUSE while a hint flies or letters change
 * places, so clicks cannot switch the blank under them.
 */
#include "foundation/Analytics.h"
#include "foundation/Belizer.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/UIShop.h"
#include "quote/UIQuoteBg.h"
#include "quote/UIQuoteGame.h"
#include "quote/pieces/LetterPlate.h"
#include "quote/pieces/QuoteAnswer.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"

using enum QuoteGameState;

void UIQuoteGame::onRightAnswer() {
  creditSolvedBlank();
  flyAnswerIn([this] { moveOn(); });
}

void UIQuoteGame::creditSolvedBlank() {
  // The current blank is not covered yet, so a count of 1 means it is the last: with 3 of 4
  // covered this wins, with 2 it saves. Covering it before this call would upset the count.
  const bool isLast = std::ranges::count(blanks(), false, &QuoteAnswer::isCovered) == 1;
  if (isLast) GameWin();
  else saveBlank(true, 0);
}

void UIQuoteGame::saveBlank(bool solved, int hints) {
  // The lists belong to the newest level and match its blanks; a replay would overwrite them.
  if (_isInOldLevel) return;
  user().quoteLevelState.at(blankIndex()) = solved ? 1 : 0;
  user().quoteLevelTipState.at(blankIndex()) = hints;
  GameUser::Save();
}

void UIQuoteGame::moveOn() {
  if (allCovered()) celebrate();
  else SwitchCurBlank(firstOpenBlank());
}

void UIQuoteGame::ChangeLetterPosClick() {
  // A lone letter has no place to trade with.
  if (gameState != PLAY || currentPlate()->letterCount() < 2) return;
  gameState = PAUSE;
  ++quoteChange;
  playSound(GameMusic::BTN_CLICK);
  startRoutine(currentPlate()->DoChangeLetterPos([this] { gameState = PLAY; }));
}

void UIQuoteGame::UpdatePromote() { hintBtn.show(user().quoteTips, user().quoteTipCost); }

void UIQuoteGame::HintClick() {
  if (gameState != PLAY) return;
  playSound(GameMusic::HINT);
  GameUser& player = user();
  if (!player.usePromote(player.quoteTips, player.quoteTipCost)) {
    ui().uIShop->Show();
    ui().uIShop->situation = "ShopFreeCoin2";
    return;
  }
  gameState = PAUSE;
  // This screen's count of hints used, for the statistics; `player.quoteTips` is the player's own
  // figure, shown on the button.
  ++quoteTips;
  player.increaseQuoteTip();
  UpdatePromote();
  TAEvent::SendEvent("use_quote_hint", {{"quote_game_id", levelId(player.curInLevel)},
                                        {"cur_quote_levels_process", quoteGameId()},
                                        {"quote_hint_num", player.quoteTips},
                                        {"unsolve_block", static_cast<int>(blanks().size()) - blankIndex()}});
  giveHint();
}

void UIQuoteGame::giveHint() {
  QuoteAnswer& blank = currentBlank();
  // Adds the letter first, so `spelledByHints` and `hintCount` include it while it is still
  // hidden.
  flyHint(blank.addHintLetter(*tipTextFather));
  // Credited with its payment, since the game may close before it lands.
  if (blank.spelledByHints()) creditSolvedBlank();
  else saveBlank(false, blank.hintCount());
}

void UIQuoteGame::flyHint(Text& letter) {
  const Vec3 start = hintBtn.button->node().position();
  const Vec3 target = letter.node().position();
  letter.node().alpha = 0;
  HintParticle->setPosition(start);
  HintParticle->setActive(true);
  HintParticleAnim->setTrigger("Idle");
  tween::path(*HintParticle, Belizer::GetBeizerList(start, {target.x, start.y, start.z}, target, 20), 0.6f)
      .ease(Ease::Linear)
      .onComplete([this, &letter] {
        playSound(GameMusic::HINT_THUNDER);
        HintParticle->setActive(false);
        // Before `hintLanded`, which may hand the letter back to the pool.
        letter.node().alpha = 1;
        hintLanded();
      });
}

void UIQuoteGame::hintLanded() {
  if (currentBlank().spelledByHints()) {
    currentBlank().CoverSelf();
    moveOn();
  } else {
    gameState = PLAY;
  }
}

void UIQuoteGame::GameWin() {
  ADsShowJudge();
  reportVictory();
  // `_isInOldLevel` was set when the level was built, so it still describes the won level after
  // this has moved `curInLevel`.
  advanceProgress();
  // A coin for each blank, paid with the win: the game may close before their flights land.
  for (std::size_t blank = 0; blank < blanks().size(); ++blank) user().addMoney(1);
  // Last, since it may upload the progress.
  user().quotePassLevel(_isInOldLevel);
}

// With intervals {2, 3}, an ad falls due on the second win, then after three more, then after two
// again. The remainder also keeps a stored turn in range if the list has become shorter; the list
// must not be empty. `DoInitGame` shows the ad when the next level opens.
void UIQuoteGame::ADsShowJudge() {
  GameUser& player = user();
  const std::size_t turn =
      static_cast<std::size_t>(player.quoteIntervalIndex) % player.quoteAdInterval.size();
  player.shouldADsShow = ++player.curIntervalAccum >= player.quoteAdInterval[turn];
  if (!player.shouldADsShow) return;
  player.curIntervalAccum = 0;
  player.quoteIntervalIndex = static_cast<int>((turn + 1) % player.quoteAdInterval.size());
}

// Winning a replay of level 4 with the record at 7 only moves on to 5. Winning 7 empties its saved
// lists and sets both numbers to 8, unless the levels have run out.
void UIQuoteGame::advanceProgress() {
  GameUser& player = user();
  if (player.curInLevel < player.quoteLevelProcess) {
    ++player.curInLevel;
    return;
  }
  player.quoteLevelState.clear();
  player.quoteLevelTipState.clear();
  if (IsLevelOutBorder()) return;
  player.curInLevel = ++player.quoteLevelProcess;
  ++player.quoteLevelPerMonth;
  TAEvent::SendUserProps(TAEventType::SET, "quote_levels", player.quoteLevelProcess);
}

void UIQuoteGame::celebrate() {
  enterVictory();
  startRoutine(DoCoinFly(0.55f, 0));
}

// Only a show, as `GameWin` has paid the coins. They set off 0.1 s apart, and the last blank's
// coin triggers the closing animation.
Routine UIQuoteGame::DoCoinFly(float dua, float delay) {
  for (const QuoteAnswer* blank : blanks()) {
    co_await seconds(0.1f);
    const Vec3 centre = blank->node().toWorld({blank->node().rect().centre(), 0});
    playSound(GameMusic::QUOTE_COIN);
    ui().uICoinEff->CreQuoteCoinFly(centre, dua, delay, [this, last = blank == blanks().back()] {
      if (last) SetAnimTrigger("CloseBeforeVictory");
    });
  }
}

void UIQuoteGame::GoNextLevel() {
  pvpBtn->setActive(false);
  QuoteScreen::GoNextLevel();
}

void UIQuoteGame::InitNextGame() {
  // The win has already moved `curInLevel` on. With 10 levels unlocked, a next index of 9 is
  // played, and 10 leads to the classic game.
  const int next = user().curInLevel;
  if (next < user().quoteUnlockLevelCount && findQuoteLevel(next)) return showCurrentLevel();
  ui().uIQuoteBg->Close();
  vanish();
  startClassicGame("quote_settle");
}
