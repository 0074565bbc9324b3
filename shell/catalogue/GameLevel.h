#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

/// One crossword level. A cell is (column, row), counted from 0 at the top left.
struct GameLevel {
  std::string TipAnswer;                  ///< The wheel's letters, in order.
  int index = 0;                          ///< In its section's page, from 1.
  std::vector<std::string> answerString;  ///< The wheel's letters, one by one.
  int width = 0;
  int height = 0;
  std::string ExtraWord;  ///< The special word; empty when there is none.
  /// The cell of every letter of every answer, so a crossing is there twice.
  std::vector<Vec2> levelData;
  std::vector<std::string> levelAsnwer;       ///< The letter of each entry of `levelData`.
  std::vector<Vec2> specialData;              ///< The cells of the special word.
  std::vector<std::vector<Vec2>> levelDatas;  ///< The cells of each entry of `levelAnswers`.
  std::vector<std::string> levelAnswers;

  /// Each entry reads "column,row,direction,WORD". Throws `std::invalid_argument` for one that does not.
  void setData(int position, const std::string& letters, const std::string& columns, const std::string& rows,
               const std::vector<std::string>& entries);
  void CountPos(const std::vector<std::string>& entries);
};
