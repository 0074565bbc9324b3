/*
 * Handles the ways off this screen: to the next level, to the quote mode and to the home screen.
 * Both exits from a win pass acceptExit, which lets one of them through. On the way to the next
 * level, UiThemeChaptor prepares the theme or a chapter card, an exit animation or a coin flight
 * follows, and starNext chooses between home, the card and a new level. Leaving in the middle of a
 * level saves the progress before the board flies out.
 */
#include "butterfly/Butterfly.h"
#include "butterfly/pupa.h"
#include "classic/board/Board.h"
#include "classic/combo/UICombo.h"
#include "classic/extras/UITipsBanner.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "quote/UIGameQuoteBtn.h"
#include "quote/UIQuoteGame.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

void UIGame::btnNextClick() {
  pvpObj->setActive(false);
  victoryButterfly->HiddenPartical();
  uIGameQuoteBtn->setActive(false);
  moveExtraButtonTo(*UIVictoryThesaurusContent);
  if (!acceptExit()) return;

  UiThemeChaptor();
  if (giftHoldsCoins()) {
    // The flight's end plays the way out and asks for the ad.
    ui().uICoinEff->Init();
    ui().uICoinEff->CreBoxFly(GiftImage->node().position());
  } else {
    ui().ShowAds();
    SetAnimTrigger(giftOpen ? "Victory_Gift_Out" : "Victory_No_Gift_Out");
  }
  TAEvent::SendSimpleEvent("victory_into_next");
}

bool UIGame::acceptExit() {
  // The permission is used up as it is read. A second press, or a press on the other exit, is
  // refused until NextCanClick is set again.
  if (!std::exchange(NextCanClick, false)) return false;
  needBigChapeter = false;
  btnDictionary->setActive(false);
  victoryPupa->setActive(false);
  ui().gameMap->returnLevlInfo(ui().gameMap->playable(user().levelProcress));
  aniPlay();
  return true;
}

// The gift is looked up only when one is open, and an open gift may hold no coins.
bool UIGame::giftHoldsCoins() const { return giftOpen && ui().levelGifts.at(user().giftIndex).coin != 0; }

// A card is due only when the level just won lies directly before the player's progress and the
// next level is in another section. Having won level 41 with progress at 42 qualifies; replaying
// level 10 with that progress only refreshes the theme.
void UIGame::UiThemeChaptor() {
  const GameMap::Place won = ui().gameMap->certaninPage(nowlevel);
  const GameMap::Place next = ui().gameMap->certaninPage(ui().gameMap->playable(nowlevel + 1));
  if (nowlevel + 1 != user().levelProcress || won.section == next.section) return refreshTheme();
  needBigChapeter = won.chapter != next.chapter;
  fillChapterCard(needBigChapeter ? won.chapter + 1 : won.chapter, next.chapter, next.section);
}

// The coins are settled first, so that every branch below leaves with the pool cleared and the top
// bar up to date. Progress at or past the level count means that there is no next level to start.
void UIGame::starNext() {
  settleCoins();
  if (user().levelProcress >= ui().gameMap->levelCount()) return closeToHome();
  if (needChapter) return ui().uITheme->levelPassAni(ui().useParticcaleName);
  playSound(GameMusic::BTN_CLICK);
  Show();
  startRoutine(InitNewGame());
}

void UIGame::settleCoins() {
  btnExtraWord->setActive(false);
  user().clearPool();
  ui().uITop->UpdateMoney();
}

void UIGame::victoryToQuote() {
  if (!acceptExit()) return;
  // An open gift needs another way out, since its coins may have to fly first.
  if (giftOpen) return victoryGiftQuoteAni();
  SetAnimTrigger("UIGame_To_Quote");
  enterQuoteMode();
}

void UIGame::victoryGiftQuoteAni() {
  settleCoins();
  // When coins fly, this method does not enter the quote mode itself; without coins it does so at
  // once.
  if (giftHoldsCoins()) {
    ui().uICoinEff->CreQuoteBoxFly(GiftImage->node().position());
  } else {
    SetAnimTrigger("UIGame_To_Quote_Gift");
    enterQuoteMode();
  }
  playSound(GameMusic::BTN_CLICK);
}

void UIGame::enterQuoteMode() {
  ui().uITheme->Close();
  ui().uiQuoteGame->enter("star_quote_game_quillora");
}

void UIGame::btnBackClick() {
  // While the screen closes, a second press would start the closing anew.
  if (!isGamePlay()) return;
  GameExit();
  // The counters must reach the player record before Save writes it.
  storeStatistics();
  GameUser::Save();
  QuicklyAllblockOut(0.9f);
}

void UIGame::QuicklyAllblockOut(float speedRate) {
  playSound(GameMusic::BTN_CLICK);
  // The banners are no part of this screen, and would stay over the home screen.
  ui().uICombo->setFinishGame();
  ui().uICombo->stopAni();
  ui().uITipsBanner->endTipBanner();
  closeToHome([this] { changeHomeColor(); });
  board->flyOut(wheel->node().position().y, speedRate);
}
