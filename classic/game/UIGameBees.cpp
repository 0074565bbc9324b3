/*
 * Sends up to three bees over the board, each of which reveals the first cell of its word and
 * turns the other cells into coin cells. The words are chosen and noted in the player record
 * first. After the entrance each bee runs its own chain of tweens: it grows, flies to its word,
 * follows the cells and leaves. The chains share beenum and beeCallBacknum, so that the last one
 * to finish gives play back.
 */
#include <algorithm>

#include "classic/board/Board.h"
#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

Routine UIGame::starBee() {
  UITop& top = *ui().uITop;
  top.updateBeeText();
  beginBooster();
  const std::vector<int> words = chooseBeeWords();
  beenum = static_cast<int>(words.size());
  beeCallBacknum = 0;
  user().haveData = true;
  // Passes on the number of words found, which can be smaller than the number of bees held.
  user().creaseBee(beenum);
  top.Bee->setActive(true);
  top.ani_Bee_In();
  playSound(GameMusic::BEE_IN);
  co_await seconds(1.4f);

  top.InitBee();
  for (int bee = 0; bee < beenum; ++bee) flyBee(bee, words[bee]);
  // Without a word no chain would ever call BeeComplete, so the routine does it here. The counter
  // then goes to 1, which is not below 0, and play resumes.
  if (beenum > 0) co_return;
  top.ani_Bee_Out();
  BeeComplete();
}

// Takes answers in board order and skips those whose first cell is special. With five bees held
// and two suitable words, the limit is three and two words come back. The first cell is noted by
// index in saveTip, the others by board position in special.
std::vector<int> UIGame::chooseBeeWords() {
  constexpr int mostBees = 3;
  GameUser& player = user();
  const int bees = std::min(mostBees, player.promotebEE);
  std::vector<int> words;
  for (int answer = 0; answer < returnAnswerCount() && std::ssize(words) < bees; ++answer) {
    if (board->useBlocks[answer].front()->specialBlock) continue;
    words.push_back(answer);
    const std::vector<Block*> cells = board->visibleCells(answer);
    player.saveTip.push_back(cells.front()->Index);
    for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell)
      player.special.push_back((*cell)->Findpos);
  }
  return words;
}

void UIGame::flyBee(int bee, int answer) {
  Node& body = *ui().uITop->beeMoveObj.at(bee);
  Block& first = *board->visibleCells(answer).front();
  const auto arrive = [this, &body, &first, bee, answer] {
    // The highest-numbered bee starts last, 0.2 seconds after the one before it, so its arrival
    // marks the end of the approach.
    if (bee == beenum - 1) ui().uITop->ani_Bee_Out();
    setBeeChange(first, Block::Type::Revealed);
    body.rotation = {0, 180, 0};
    visitBeeWord(body, answer);
  };
  tween::scale(body, 1.f, 0.2f)
      .delay(0.2f * static_cast<float>(bee))
      .onStart([] { ui().uITop->ani_Bee_Bubble(); })
      .onComplete(
          [&body, &first, arrive] { tween::move(body, first.node().position(), 1).onComplete(arrive); });
}

void UIGame::visitBeeWord(Node& bee, int answer) {
  const std::vector<Block*> cells = board->visibleCells(answer);
  std::vector<Vec3> way;
  for (const Block* cell : cells) way.push_back(cell->node().position());
  const Vec3 exit{ui().uITop->Bee->position().x, way.back().y, way.back().z};
  tween::path(bee, way, 0.46f * static_cast<float>(cells.size()))
      .onWaypoint([this, cells](int point) {
        // Point 0 is the first cell, which the arrival has already revealed.
        if (point > 0) setBeeChange(*cells[point], Block::Type::Coin);
      })
      .onComplete([this, &bee, exit] {
        tween::scale(bee, 0.f, 0.3f).ease(Ease::InBack).delay(0.7f);
        tween::move(bee, exit, 1).onComplete([this] { BeeComplete(); });
      });
}

// The claim must come before the flight, because flyPupa clears the flag that claimPupa reads.
void UIGame::setBeeChange(Block& cell, Block::Type type) {
  claimPupa(cell);
  flyPupa(cell);
  cell.UpdateAniState(type, true);
}

void UIGame::BeeComplete() {
  if (++beeCallBacknum < beenum) return;
  ui().uITop->closeBee();
  GameIn();
  Mask->setActive(false);
}
