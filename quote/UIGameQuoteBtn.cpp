/*
 * Takes the player into quote mode from the home screen, once that has closed, or straight from
 * the classic game. With another screen on top, a press only makes its sound.
 */
#include "quote/UIGameQuoteBtn.h"

#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "meta/home/UIHome.h"
#include "quote/UIQuoteGame.h"
#include "shell/UIControl.h"

namespace {

void leaveHome() {
  ui().uIHome->afterCloseCallback = [] {
    ui().openQuoteCanvas();
    ui().uiQuoteGame->enter("star_quote_game_home");
    // The callback removes itself, so that a later closing of the home screen does not enter quote
    // mode again.
    ui().uIHome->afterCloseCallback = {};
  };
  ui().uIHome->Close();
}

void leaveVictoryPanel() {
  ui().openQuoteCanvas();
  ui().uIGame->victoryToQuote();
  ui().UIStack.remove("UIGame");
}

}  // namespace

void UIGameQuoteBtn::ShowQuote() {
  playSound(GameMusic::BTN_STAR);
  if (ui().UIStack.isTop("UIHome")) leaveHome();
  else if (ui().UIStack.isTop("UIGame")) leaveVictoryPanel();
}

void UIGameQuoteBtn::newUnlcolLevel() {
  Tips->setActive(true);
  btnAni->setTrigger("ButtonQuote_loop");
}

void UIGameQuoteBtn::onEnable() {
  if (Tips->activeSelf()) newUnlcolLevel();
}
