/*
 * Builds the crossword from pooled cells, answers questions about it and animates it as a whole.
 * `blocks` owns the order, letter by letter, and `useBlocks` cuts the same pointers into words, so
 * clear empties both together. Where words cross, two cells share a position: cellAt finds the
 * earlier, visible one, while the later is hidden and already counts as held. Code that shows
 * something therefore goes through cellAt or skips inactive cells.
 */
#include "classic/board/Board.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameLevel.h"

namespace {
constexpr float frame = engine::Time::nominalDelta;
}

float Board::scaleToFit(Vec2 area, int columns, int rows) {
  // An area of 1200 by 1000 with 5 columns and 4 rows fits at 2.4 and 2.5, so the limit of 2.2
  // decides. With 5 rows it fits at 2.4 and 2.0, and the result is 2.0.
  const Vec2 fit = area / (Vec2{columns, rows} * Block::side);
  const float largest = columns == 5 && rows <= 4 ? 2.2f : 2.6f;
  return std::min({fit.x, fit.y, largest});
}

// Up to 5 cells take 0.72 s and 8 cells 0.9 s; from 10 cells on, the limit of 1 s holds.
float Board::returnEndTime(int length) {
  return std::min(0.72f + 0.06f * static_cast<float>(std::max(length - 5, 0)), 1.f);
}

void Board::layOut(const GameLevel& level, const Block::Colors& colors, Callback onShown) {
  clear();
  cheatAnswer = level.levelAnswers;
  areaWidth = level.width;
  areaLength = level.height;
  const float scale = scaleToFit(node().size(), areaWidth, areaLength);
  const Vec2 middle = Vec2{areaWidth - 1, areaLength - 1} / 2.f;
  const int count = static_cast<int>(level.levelData.size());

  Tween lastPop;
  for (Block* block : ui().getBlockPool(count)) {
    const int index = static_cast<int>(blocks.size());
    const Vec2 position = level.levelData[index];
    const bool special = holds(level.specialData, position);
    block->Init({position, level.levelAsnwer[index], special, index, scale, count, colors});

    Node& piece = block->node();
    piece.setParent(*blockParent, Keep::Local);
    // Rows count downwards while y grows upwards, hence the -1. On a board of 5 by 4 the cell at
    // (0, 0) goes to (-200, 150) times the scale.
    piece.anchoredPosition = (position - middle) * Vec2{1, -1} * Block::side * scale;
    piece.setScale(0);
    piece.setActive(true);
    lastPop = tween::scale(piece, Vec3{scale, scale, 1}, 0.4f + static_cast<float>(index) * frame);
    // Has to come before push_back, or cellAt would find the cell itself, and after
    // setActive(true), which would show a hidden twin again.
    pairWithTwin(*block);
    blocks.push_back(block);
  }
  lastPop.onComplete(std::move(onShown));

  // With words of 4 and 3 letters, word 0 gets cells 0 to 3 and word 1 cells 4 to 6. The words
  // must not add up to more cells than `blocks` holds.
  auto next = blocks.begin();
  for (const auto& positions : level.levelDatas) {
    useBlocks.emplace_back(next, next + std::ssize(positions));
    next += std::ssize(positions);
  }
}

void Board::pairWithTwin(Block& added) {
  Block* const twin = cellAt(added.Findpos);
  if (!twin) return;
  added.setAnswer();
  added.setActive(false);
  added.repeatBlock = twin;
  twin->repeatBlock = &added;
}

void Board::clear() {
  // A fly-out still running would go on moving and fading cells that are back in the pool.
  blockTweenAni.kill();
  for (Block* block : blocks) {
    block->clearTween();
    tween::kill(block->node());
    block->setActive(false);
    block->node().alpha = 1;
    block->node().setParent(*ui().blockPool, Keep::Local);
  }
  blocks.clear();
  useBlocks.clear();
}

Block* Board::cellAt(Vec2 position) const {
  const auto found = std::ranges::find(blocks, position, &Block::Findpos);
  return found == blocks.end() ? nullptr : *found;
}

Block* Board::cell(int index) const {
  return index >= 0 && index < std::ssize(blocks) ? blocks[index] : nullptr;
}

std::vector<Block*> Board::visibleCells(int word) const {
  std::vector<Block*> cells;
  for (const Block* block : useBlocks[word]) cells.push_back(cellAt(block->Findpos));
  return cells;
}

int Board::indexOf(const std::string& word) const {
  const auto found = std::ranges::find(cheatAnswer, word);
  return found == cheatAnswer.end() ? -1 : static_cast<int>(found - cheatAnswer.begin());
}

std::vector<Block*> Board::unrevealedCells() const {
  std::vector<Block*> open;
  std::ranges::copy_if(blocks, std::back_inserter(open), &Block::unrevealed);
  return open;
}

bool Board::holdsAllLetters(int word) const {
  return std::ranges::all_of(visibleCells(word), &Block::holdsLetter);
}

std::vector<std::vector<Block*>> Board::SortListBlocks() const {
  engine::log::debug("areaWidth:{0},areaLength:{1}", areaWidth, areaLength);
  // On a board of 5 by 4, column plus row runs from 0 to 7, so the cell at (4, 3) goes into
  // diagonal 0 and the one at (0, 0) into diagonal 7. A position outside the board can make at()
  // throw.
  const int last = areaWidth + areaLength - 2;
  std::vector<std::vector<Block*>> diagonals(last + 1);
  for (Block* block : blocks)
    if (block->activeSelf())
      diagonals.at(last - static_cast<int>(block->Findpos.x + block->Findpos.y)).push_back(block);
  return diagonals;
}

void Board::addToDictionary(int word) {
  for (Block* block : useBlocks[word]) {
    block->setDictionaryAnswer(cheatAnswer[word]);
    // The word's own cell may be the hidden one of a crossing, so its twin learns the word too.
    block->setRepeatBlockDictionary(cheatAnswer[word]);
  }
}

void Board::shake(int word) {
  const std::vector<Block*> cells = visibleCells(word);
  // A word of one letter has no direction and swings sideways.
  const bool vertical = cells.size() > 1 && cells[0]->Findpos.x == cells[1]->Findpos.x;
  const Vec3 swing = vertical ? Vec3{0, 0.1f, 0} : Vec3{0.1f, 0, 0};
  for (Block* block : cells) {
    // Puts a cell that is still swinging back first, or `rest` would be read in mid-swing.
    block->clearTween();
    const Vec3 rest = block->node().position();
    block->creColorTweeen({rest, rest - swing, rest + swing, rest - swing, rest});
  }
}

void Board::highlightOpenCells() {
  for (Block* block : unrevealedCells())
    if (block->type != Block::Type::LastWord) block->UpdateAniState(Block::Type::LastWord);
}

void Board::cheer() {
  constexpr float waveTime = 0.3f;
  const auto diagonals = SortListBlocks();
  float delay = 0;
  for (const auto& diagonal : diagonals) {
    for (Block* block : diagonal) tween::after(*this, delay, [block] { block->setPlayAnimation("cheer"); });
    // Keeps the wave equally long on every board: 8 diagonals start 0.0375 s apart.
    delay += waveTime / static_cast<float>(diagonals.size());
  }
}

// `speedRate` multiplies the tween times and the gap between diagonals, so a larger value is
// slower.
void Board::flyOut(float floor, float speedRate) {
  blockTweenAni = tween::sequence(*this);
  float delay = frame;
  for (const auto& diagonal : SortListBlocks()) {
    for (Block* block : diagonal) {
      block->clearTween();
      Node& piece = block->node();
      const Vec3 goal{piece.position().x, floor, piece.position().z};
      blockTweenAni.insert(delay, tween::fade(piece, 0, 0.48f * speedRate).ease(Ease::InQuart));
      blockTweenAni.insert(delay, tween::move(piece, goal, 30 * frame * speedRate).ease(Ease::InQuart));
    }
    delay += 3.2f * frame * speedRate;
  }
}
