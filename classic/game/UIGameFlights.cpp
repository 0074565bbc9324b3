/*
 * Flies letters, extra words, pupas and coins to their places and feeds the combo display. For a
 * board word, creFlyText gives each letter a flight whose landing settles the cell, and the word's
 * last letter then triggers the combo check. Crediting is kept apart from showing: the claim
 * methods write to the player record, while flyPupa and flyCoin only animate. A pupa must
 * therefore be claimed before it is flown.
 */
#include <algorithm>

#include "classic/board/Board.h"
#include "classic/board/FlyText.h"
#include "classic/combo/UICombo.h"
#include "classic/game/UIGame.h"
#include "classic/wheel/WordPreview.h"
#include "foundation/Belizer.h"
#include "foundation/GameUser.h"
#include "online/boards/UISideBubbleTip.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameLevel.h"

void UIGame::creFlyText(int answer) {
  const std::vector<Block*> cells = board->visibleCells(answer);
  const int length = static_cast<int>(cells.size());
  const std::vector<FlyText*> letters = ui().getFlyTextPool(length);
  // Shared by the landing callbacks, which run after this method has returned. Each coin cell adds
  // 0.006 seconds, so the first coin to be released waits 0.006 and the second 0.012.
  const auto coinDelay = std::make_shared<float>(0);
  for (int place = 0; place < length; ++place) {
    FlyText& letter = *letters[place];
    Block& cell = *cells[place];
    letter.index = place;
    letter.prepare(*preview->flights, cell.cheatAnswer, FlyText::startOffset(place, length));
    flyLetter(letter, cell).onComplete([this, &letter, &cell, coinDelay, answer, last = place == length - 1] {
      if (cell.specialBlock) flyCoin(cell, *coinDelay += 0.006f);
      flyPupa(cell);
      cell.UpdateAniState(Block::Type::Solved, true);
      letter.returnToPool();
      if (last) checkComboo(answer);
    });
  }
  if (rankNoticeDue()) ui().uISideBubbleTip->CheckRankUpShow(answer);
}

// Returns the movement, so that the caller can attach the landing to it. Both tweens wait for the
// same preview time; the letter stays hidden until the size tween takes its first step.
Tween UIGame::flyLetter(FlyText& letter, Block& cell) {
  constexpr float previewTime = 0.26f;
  constexpr float flyTextTime = 0.24f;
  letter.setActive(false);
  // A cell drawn at scale 0.5 gets a letter of half the base size, so the letter fits where it
  // lands.
  const float landingSize = FlyText::baseFontSize * cell.node().scale.x;
  tween::value(letter, FlyText::baseFontSize, landingSize, 0.1f, [&letter](float size) {
    letter.setActive(true);
    letter.setFontSize(size);
  }).delay(previewTime);

  // Letter 0 has no extra time, and each further one flies 2.2 nominal frames longer, so the
  // letters of a row land one after another.
  const float stagger = engine::Time::nominalDelta * 2.2f * static_cast<float>(letter.index);
  return tween::move(letter.node(), cell.node().position(), flyTextTime + rowDelay(cell) + stagger)
      .ease(Ease::OutSine)
      .delay(previewTime);
}

// The whole word flies as a single text. Shrinking and moving have the same delay and duration, so
// it reaches the counter just as it gets down to a scale of 0.2.
void UIGame::creExtarFlyText(const std::string& word) {
  constexpr float previewTime = 0.32f;
  ++boundWordNum;
  FlyText& flier = *ui().getFlyTextPool(1).front();
  flier.prepare(*preview->flights, word, 0);
  flier.setActive(true);

  const Vec3 from = flier.node().position();
  const Vec3 counter = btnExtraWordText->node().position();
  tween::scale(flier.node(), 0.2f, extarFlyTime).delay(previewTime);
  tween::path(flier.node(), Belizer::GetBeizerList(from, {counter.x, from.y, from.z}, counter, 10),
              extarFlyTime)
      .ease(Ease::OutSine)
      .delay(previewTime)
      .onComplete([this, &flier] {
        flier.returnToPool();
        btnExtraAni->setTrigger("Collect");
      });
}

// Spreads 0.06 seconds over the height of the board. With ten rows, a cell at y 4 waits (10 - 4) *
// 0.006 = 0.036 seconds, and a cell at y 10 does not wait.
float UIGame::rowDelay(const Block& cell) const {
  const auto rows = static_cast<float>(board->areaLength);
  const float flyTextSpaceTime = 0.06f / rows;
  return (rows - cell.Findpos.y) * flyTextSpaceTime;
}

// Call this while the cell is still in its old state: once it holds a letter, its coin is no
// longer credited.
void UIGame::claimPrizes(const Block& cell) {
  claimPupa(cell);
  // A crossing keeps its badge until the first word's letter lands, but pays only once.
  if (cell.specialBlock && !cell.holdsLetter()) user().addMoney(1);
}

void UIGame::claimPupa(const Block& cell) {
  if (cell.isPupa) user().setPupaIndex(cell.Index);
}

// The flag is cleared as it is read, so repeated calls for one cell, as from a crossing or from a
// hint, launch a single pupa.
void UIGame::flyPupa(Block& cell) {
  if (!std::exchange(cell.isPupa, false)) return;
  ui().uICoinEff->crePupaFly(cell.node().position(), ButterflyBkg->node().position(), cell.node().scale,
                             rowDelay(cell) + 0.48f, pupaType);
}

void UIGame::flyCoin(const Block& cell, float delay) {
  ui().uICoinEff->CreExtraFly(cell.coinStarPos->position(), extarFlyTime, delay);
}

void UIGame::initComboo() {
  if (!enShowComboo) return;
  ui().uICombo->Init(static_cast<int>(level_->specialData.size()), level_->levelAnswers, level_->ExtraWord);
}

void UIGame::checkComboo(int answer) {
  // Updated even while the combo is off, so lastIndex keeps naming the latest landed answer.
  const int previous = std::exchange(lastIndex, answer);
  if (!enShowComboo) return;
  const std::vector<Vec2>& cells = level_->levelDatas[answer];
  // True if the two answers share a cell: (0,0), (1,0), (2,0) and (1,0), (1,1) meet at (1,0). The
  // test for a previous answer comes first because -1 must not be used as an index.
  const bool crosses =
      previous >= 0 && std::ranges::find_first_of(cells, level_->levelDatas[previous]) != cells.end();
  const std::string lastOperaStr = previous >= 0 ? board->cheatAnswer[previous] : std::string{};
  ui().uICombo->checkProcress(board->cheatAnswer[answer], lastOperaStr, crosses);
}
