/*
 * Turns the raw strings of one level into the cell and letter lists that the board works with.
 * `setData` stores the letters and the size, then `CountPos` walks the word entries and lays each
 * word out cell by cell.
 */
#include "shell/catalogue/GameLevel.h"

#include <stdexcept>

#include "engine/device/Strings.h"

namespace {

struct Entry {
  Vec2 first;
  std::string direction;
  std::string word;
};

Entry parseEntry(const std::string& text) {
  const auto parts = engine::split(text, ',');
  if (parts.size() >= 4 && !parts[3].empty()) {
    const auto column = engine::parseInt(parts[0]);
    const auto row = engine::parseInt(parts[1]);
    if (column && row) return {Vec2{*column, *row}, parts[2], parts[3]};
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a word entry", text));
}

}  // namespace

void GameLevel::setData(int position, const std::string& letters, const std::string& columns,
                        const std::string& rows, const std::vector<std::string>& entries) {
  TipAnswer = letters;
  for (const char letter : letters) answerString.emplace_back(1, letter);
  index = position;
  // A size that is not a number becomes 0, and `checkCells` then finds the level's first cell
  // outside the board.
  width = engine::parseInt(columns).value_or(0);
  height = engine::parseInt(rows).value_or(0);
  CountPos(entries);
}

void GameLevel::CountPos(const std::vector<std::string>& entries) {
  for (const auto& text : entries) {
    const auto [first, direction, word] = parseEntry(text);
    const bool across = engine::contains(direction, "H");
    // The direction may hold several letters: "HB" is an across word that is also the special one.
    // An entry with neither H nor V is skipped without an error.
    if (!across && !engine::contains(direction, "V")) continue;

    std::vector<Vec2> cells;
    for (Vec2 cell = first; const char letter : word) {
      // "CAT" across from (2, 1) takes (2, 1), (3, 1) and (4, 1). Letters and cells grow in step,
      // which keeps `levelAsnwer` parallel to `levelData`.
      levelAsnwer.emplace_back(1, letter);
      cells.push_back(cell);
      cell += across ? Vec2{1, 0} : Vec2{0, 1};
    }
    if (engine::contains(direction, "B")) {
      ExtraWord = word;
      specialData.insert(specialData.end(), cells.begin(), cells.end());
    }
    levelData.insert(levelData.end(), cells.begin(), cells.end());
    levelAnswers.push_back(word);
    levelDatas.push_back(std::move(cells));
  }
}
