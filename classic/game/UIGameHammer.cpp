/*
 * Takes the hammer from the button press to the strike or the cancel. aimHammer leaves a marker in
 * the store and moves the unrevealed cells onto the mask. The strike and the cancel both go
 * through putHammerAway, which erases the marker and puts the cells back. A marker still present
 * in HummerInit means that neither happened, and the hammer is returned.
 */
#include <algorithm>

#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"

namespace {

/// In the store from the moment a hammer is paid for until it strikes or is given back.
constexpr std::string_view hammerInHandKey = "hammerInHand";

}  // namespace

void UIGame::HummerInit() {
  HummerMask->setActive(false);
  if (!world().store.has(hammerInHandKey)) return;
  // The last run ended while the player was taking aim.
  world().store.erase(hammerInHandKey);
  user().addHummer(1);
}

void UIGame::btnHummerClick() {
  if (!acceptsBooster()) return;
  if (user().usePromote(user().promoteHummer, user().promoteHummerCost)) {
    aimHammer();
  } else {
    GAEvent::Instance().SendCustom(GAEvent::GAME_ITEM_COIN_LACK_Hummer);
    playSound(GameMusic::HINT_ARROW_HIT);
    offerShop();
  }
  countBoosterPress();
}

void UIGame::aimHammer() {
  GAEvent::Instance().SendCustom(GAEvent::FROM_ITEM_Hummer);
  GameExit();
  HummerMask->setActive(true);
  playSound(GameMusic::HINT_ARROW_TAP);
  user().increaseHummer();
  world().store.setInt(hammerInHandKey, 1);
  UpdatePromote();
  for (Block* cell : board->unrevealedCells()) {
    cell->node().setParent(*HummerMask);
    cell->UpdateAniState(Block::Type::HammerTarget);
  }
}

void UIGame::putHammerAway() {
  GameIn();
  world().store.erase(hammerInHandKey);
  // Covers all blocks, not just the unrevealed ones, so that no cell can stay behind on the mask.
  for (Block* cell : board->blocks) {
    cell->node().setParent(*board->blockParent);
    cell->HummerBack();
  }
  HummerMask->setActive(false);
  // A fade from an earlier use may still be running and would work against the new one.
  tween::kill(*hummerShade);
  hummerShade->alpha = 1;
  tween::fade(*hummerShade, 0, 0.3f);
}

void UIGame::btnHummerBack(int index) {
  Block& cell = *board->blocks.at(index);
  ++hummerNum;
  // Comes before the reveal, so that HummerBack acts on the cell first and reveal sets its final
  // state.
  putHammerAway();
  playSound(GameMusic::HINT_HAMMER_AROW_TAP);
  saveReveals({&cell});
  reveal(cell);
  reportBoosterUse("hummer_use", std::ranges::count_if(board->blocks, &Block::isRight));
  FindAnswer({});
}

// Since putHammerAway has erased the marker, HummerInit will not return the same hammer again. No
// cell has changed, so the board needs no check.
void UIGame::btnHummerCancleClick() {
  putHammerAway();
  user().addHummer(1);
  UpdatePromote();
  hintAtLastWord();
}
