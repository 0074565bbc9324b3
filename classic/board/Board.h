#pragma once

#include <string>
#include <vector>

#include "classic/board/Block.h"

struct GameLevel;

/// The crossword of the level in play. Its node is the space that the board may take.
class Board : public Component {
 public:
  Node* blockParent = nullptr;

  /// Word by word and letter by letter, so a crossing has two cells, of which the later is hidden.
  std::vector<Block*> blocks;
  /// The cells of each answer.
  std::vector<std::vector<Block*>> useBlocks;
  std::vector<std::string> cheatAnswer;
  int areaWidth = 0;   ///< Columns.
  int areaLength = 0;  ///< Rows.

  /// The scale at which a board of that many columns and rows fits `area`.
  static float scaleToFit(Vec2 area, int columns, int rows);
  /// How long the fly-out of a board takes whose longer side has `length` cells.
  static float returnEndTime(int length);

  /// Takes cells from the pool and pops them in; `onShown` runs when the last has its size.
  void layOut(const GameLevel& level, const Block::Colors& colors, Callback onShown = {});
  /// Gives the cells back.
  void clear();

  /// The cell that shows at a column and row, or null.
  Block* cellAt(Vec2 position) const;
  /// Null for an index outside the board.
  Block* cell(int index) const;
  /// The cells that show answer `word`: at a crossing, the visible twin.
  std::vector<Block*> visibleCells(int word) const;
  /// -1 when `word` is no answer.
  int indexOf(const std::string& word) const;
  std::vector<Block*> unrevealedCells() const;
  bool complete() const { return unrevealedCells().empty(); }
  bool holdsAllLetters(int word) const;
  /// The visible cells by anti-diagonal, from the lower right corner.
  std::vector<std::vector<Block*>> SortListBlocks() const;

  /// Lets a tap on any of the word's cells look it up.
  void addToDictionary(int word);
  void shake(int word);
  /// Marks the cells that are still open, for when one word is left.
  void highlightOpenCells();
  /// Sends a wave of joy through the cells, the way that `flyOut` will take.
  void cheer();
  /// Drops and fades the cells towards the world height `floor`, a diagonal at a time.
  void flyOut(float floor, float speedRate);

 private:
  void pairWithTwin(Block& added);

  Sequence blockTweenAni;
};
