/*
 * Spends a rocket on the board: btnRockClick pays for it, launchRocket picks the target cells, and
 * RocketComplete with starRockShow plays the flight and opens each cell. One index links a target
 * in rockyRingtarPos to its shot in rocketShots from launch to explosion, so the list must not
 * change until the last shot has called endBooster.
 */
#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"

void UIGame::btnRockClick() {
  if (!acceptsBooster()) return;
  if (user().usePromote(user().promoteRocket, user().promoteRocketCost)) {
    launchRocket();
  } else {
    GAEvent::Instance().SendCustom(GAEvent::GAME_ITEM_COIN_LACK_Rocket);
    offerShop();
  }
  countBoosterPress();
}

void UIGame::launchRocket() {
  GAEvent::Instance().SendCustom(GAEvent::FROM_ITEM_Rocket);
  beginBooster();
  InitRock();
  user().increaseRock();
  UpdatePromote();

  rockyRingtarPos = board->unrevealedCells();
  // The event carries the count of all unrevealed cells, as it is sent before the list is cut.
  reportBoosterUse("rocket_use", rockyRingtarPos.size());
  world().random.shuffle(rockyRingtarPos);
  // With 5 shots and 8 unrevealed cells, 5 random ones stay; with 2 cells, only 2 shots fly.
  // RocketComplete relies on this bound when it indexes rocketShots.
  if (rockyRingtarPos.size() > rocketShots.size()) rockyRingtarPos.resize(rocketShots.size());
  saveReveals(rockyRingtarPos);
  for (Block* target : rockyRingtarPos) target->setAnswer();

  playSound(GameMusic::HINT_FLASHLIGHT_ELECTRIC);
  ++rocketNum;
  RocketAni->setTrigger("Idle");
  RocketComplete();
}

void UIGame::InitRock() {
  RocketTrans->setActive(true);
  for (const RocketShot& shot : rocketShots) {
    shot.rocketLine->setActive(false);
    shot.RocketRing->setActive(false);
    shot.rocketBlowUp->setActive(false);
  }
}

void UIGame::RocketComplete() {
  RocketAni->setTrigger("Firework");
  for (std::size_t index = 0; index < rockyRingtarPos.size(); ++index) {
    const RocketShot& shot = rocketShots[index];
    const Vec3 target = rockyRingtarPos[index]->node().position();
    const auto extend = [this, &shot, target](float share) {
      const Vec3 tip = engine::blend(Rocket->position(), target, share);
      const Node& space = shot.rocketLine->node();
      shot.rocketLine->points = {space.toLocal(Rocket->position()), space.toLocal(tip)};
      shot.RocketRing->setPosition(tip);
    };
    extend(0);
    shot.rocketLine->setActive(true);
    shot.RocketRing->setActive(true);
    shot.rocketBlowUp->setPosition(target);
    // Each shot flies two nominal frames longer than the one before, so index 3 takes 0.48 s plus
    // six frames. The last index therefore lands last, which isLast depends on.
    const float duration = 0.48f + 2 * engine::Time::nominalDelta * static_cast<float>(index);
    tween::value(*this, 0, 1, duration, extend).onComplete([this, index] {
      startRoutine(starRockShow(index, index + 1 == rockyRingtarPos.size()));
    });
  }
}

Routine UIGame::starRockShow(std::size_t index, bool isLast) {
  constexpr float beat = 0.2f;
  const RocketShot& shot = rocketShots[index];
  co_await seconds(beat);
  shot.rocketLine->setActive(false);
  shot.rocketBlowUp->setActive(true);
  co_await seconds(beat);
  playSound(GameMusic::HINT_FLASHLIGHT_EXPLODE);
  shot.RocketRing->setActive(false);
  reveal(*rockyRingtarPos[index]);
  if (!isLast) co_return;
  co_await seconds(beat);
  endBooster();
}
