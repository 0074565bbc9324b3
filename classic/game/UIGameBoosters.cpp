/*
 * Runs the hint, the shuffle and the flight of a coin badge, and holds the steps that the boosters
 * share. A hint passes from the button to strikeRandomCell, which picks a cell and saves the
 * result, and then to strike, which only plays it. beginBooster and endBooster enclose such an
 * effect: the first stops play and raises the mask, the second undoes both and has the board
 * looked at through FindAnswer with an empty word.
 */
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/Belizer.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/UIShop.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

bool UIGame::acceptsBooster() const { return takesSwipes() && !board->complete(); }

void UIGame::offerShop() {
  UIShop& shop = *ui().uIShop;
  shop.Show();
  shop.situation = "ShopFreeCoin2";
  shop.afterCloseCallback = [this, &shop] {
    GameIn();
    shop.afterCloseCallback = {};
  };
}

// Reports the third press and then parks the counter at -1, so that later presses return at once.
// The hint and hammer buttons call this whether or not the booster could be paid for.
void UIGame::countBoosterPress() {
  if (usePropTimesInSameLevel == -1 || ++usePropTimesInSameLevel < 3) return;
  usePropTimesInSameLevel = -1;
  sendMilestone("user_props_3times_1Level");
}

void UIGame::reportBoosterUse(const char* event, std::size_t cellCount) const {
  TAEvent::SendEvent(event, {{"game_id", gameId()}, {"unsolve_block", cellCount}});
}

// Must run before reveal, which clears the pupa flag that claimPrizes reads. Saving here means
// that the revealed cells and their prizes do not depend on the animation reaching its end.
void UIGame::saveReveals(const std::vector<Block*>& cells) {
  user().haveData = true;
  for (const Block* cell : cells) {
    user().saveTip.push_back(cell->Index);
    claimPrizes(*cell);
  }
  GameUser::Save();
}

// Only shows the result; the prizes have to be claimed beforehand.
void UIGame::reveal(Block& cell) {
  flyPupa(cell);
  if (cell.specialBlock) flyCoin(cell, 0.06f);
  cell.UpdateAniState(Block::Type::Revealed, true);
}

void UIGame::beginBooster() {
  GameExit();
  Mask->setActive(true);
}

// Hides the effects of both the hint and the rocket, so a caller need not say which one ran.
void UIGame::endBooster() {
  GameIn();
  Mask->setActive(false);
  TipParticaleAni->setActive(false);
  RocketTrans->setActive(false);
  FindAnswer({});
}

void UIGame::btnTipClick() {
  if (!acceptsBooster()) return;
  if (user().usePromote(user().promoteTip, user().promoteTipCost)) {
    strikeRandomCell();
  } else {
    offerShop();
    GAEvent::Instance().SendCustom(GAEvent::GAME_ITEM_COIN_LACK_TIP);
  }
  UpdatePromote();
  countBoosterPress();
}

void UIGame::strikeRandomCell() {
  // The last free hint is the moment to point at the timed gift.
  if (user().promoteTip == 1 && !std::exchange(user().firstShowTimeReward, true)) {
    OpenTimeWardGift();
    TimeRewardAni->setTrigger("change");
  }
  GAEvent::Instance().SendCustom(GAEvent::FROM_ITEM_Tip, 1);
  playSound(GameMusic::HINT);
  ++hintNum;
  beginBooster();
  user().increaseTip();

  const std::vector<Block*> candidates = board->unrevealedCells();
  Block* const cell = world().random.pick(candidates);
  // The event carries the number of cells that were closed before this hint, the picked one
  // included.
  reportBoosterUse("hint_use", candidates.size());
  saveReveals({cell});
  startRoutine(strike(cell));
}

Routine UIGame::strike(Block* cell) {
  TipParticaleAni->node().setPosition(cell->node().position());
  TipParticaleAni->setActive(true);
  TipParticaleAni->setTrigger("Magic_IN");
  co_await seconds(0.8f);
  playSound(GameMusic::HINT_THUNDER);
  cell->setPlayAnimation("hint");
  // The pupa leaves with the thunder. The second call, inside reveal, finds the flag cleared and
  // does nothing.
  flyPupa(*cell);
  co_await seconds(0.28f);
  // Read before the reveal, so that the wait does not depend on what the reveal does to the cell.
  const bool paysCoin = cell->specialBlock;
  reveal(*cell);
  if (paysCoin) co_await seconds(0.2f);
  endBooster();
}

void UIGame::btnChangeClick() {
  if (gameState == GameState::victory) return;
  ++changeNum;
  GAEvent::Instance().SendCustom(GAEvent::GAME_ITEM_CHANGE_CLICK);
  playSound(GameMusic::BTN_CLICK);
  wheel->shuffle();
}

// The curve's middle point has the counter's x and the badge's y, so the badge first moves
// sideways and then towards the counter. Play resumes by a wait of the same length, not by the end
// of the tween.
void UIGame::SpecialCoinFly(int index) {
  constexpr float duration = 0.4f;
  Node& coin = *board->blocks.at(index)->sepcialBg;
  const Vec3 from = coin.position();
  const Vec3 counter = ui().uITop->ImageShop->node().position();
  tween::path(coin, Belizer::GetBeizerList(from, {counter.x, from.y, from.z}, counter, 20), duration);
  startRoutine(DoWaitFor(duration, [this] { endBooster(); }));
}
