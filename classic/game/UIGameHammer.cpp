#include <algorithm>

#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"

void UIGame::btnHummerClick() {
  if (!acceptsBooster()) return;
  if (user().usePromote(user().promoteHummer, user().promoteHummerCost)) {
    aimHammer();
  } else {
    GAEvent::Instance().SendCustom(GAEvent::GAME_ITEM_COIN_LACK_Hummer);
    playSound("hint_arrow_hit");
    offerShop();
  }
  countBoosterPress();
}

void UIGame::aimHammer() {
  GAEvent::Instance().SendCustom(GAEvent::FROM_ITEM_Hummer);
  GameExit();
  HummerMask->setActive(true);
  playSound("hint_arrow_tap");
  user().increaseHummer();
  UpdatePromote();
  for (Block* cell : board->unrevealedCells()) {
    cell->node().setParent(*HummerMask);
    cell->UpdateAniState(Block::Type::HammerTarget);
  }
}

void UIGame::putHammerAway() {
  GameIn();
  for (Block* cell : board->blocks) {
    cell->node().setParent(*board->blockParent);
    cell->HummerBack();
  }
  HummerMask->setActive(false);
}

void UIGame::btnHummerBack(int index) {
  Block& cell = *board->blocks.at(index);
  ++hummerNum;
  putHammerAway();
  playSound("hint_hammer_arrow_tap");
  saveReveals({&cell});
  reveal(cell);
  reportBoosterUse("hummer_use", std::ranges::count_if(board->blocks, &Block::isRight));
  FindAnswer({});
}

void UIGame::btnHummerCancleClick() {
  putHammerAway();
  user().addHummer(1);
  UpdatePromote();
}
