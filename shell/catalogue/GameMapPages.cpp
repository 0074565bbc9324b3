/*
 * Loads the levels of a chapter from its JSON pages, one page for each section, and keeps them by
 * chapter index. `GetGameLevelWithIndex` is the way in during play: it has `DoReadLevelJson` load
 * the chapter on first use and then returns a pointer into the stored list. Each page is checked
 * as it is read, and a fault becomes an `engine::FatalError` that names the page and, where known,
 * the level.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/device/Failure.h"
#include "shell/catalogue/GameMap.h"
#include "shell/catalogue/Table.h"

namespace {

using nlohmann::json;

/// The opening groups of pages are uneven. Every later one, from group 10 on, has five.
struct PageGroup {
  int number;
  int pages;
};
// Group 3 does not occur. The groups listed hold 38 pages together, so section 39 is the first
// page of group 10.
constexpr PageGroup openingGroups[] = {{0, 3}, {1, 5}, {2, 1}, {4, 5}, {5, 5},
                                       {6, 5}, {7, 5}, {8, 5}, {9, 4}};

// Lets a page give a size either as "8" or as the bare number 8.
std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

/// The board lays out and clears its cells by their place: one off the board ends the game, and a crossing
/// of two different letters could show only one of them.
void checkCells(const GameLevel& level) {
  std::map<std::pair<int, int>, std::string> letters;
  for (std::size_t entry = 0; entry < level.levelData.size(); ++entry) {
    const int column = static_cast<int>(level.levelData[entry].x);
    const int row = static_cast<int>(level.levelData[entry].y);
    if (column < 0 || row < 0 || column >= level.width || row >= level.height)
      throw std::invalid_argument(fmt::format("the cell ({}, {}) lies outside its board of {} by {}", column,
                                              row, level.width, level.height));
    // `try_emplace` keeps the letter already there, so a later word is compared with the first
    // one. CAT across from (0, 0) and ACE down from (1, 0) agree on A; ICE in place of ACE would
    // throw.
    const auto [crossing, isNew] = letters.try_emplace(std::pair{column, row}, level.levelAsnwer[entry]);
    if (!isNew && crossing->second != level.levelAsnwer[entry])
      throw std::invalid_argument(
          fmt::format("two words give the cell ({}, {}) different letters", column, row));
  }
}

GameLevel readLevel(const json& entry, int position) {
  GameLevel level;
  // `at` throws for a missing key, which `readPage` reports like any other fault in the level.
  level.setData(position, entry.at("b"), textOf(entry.at("c")), textOf(entry.at("d")), entry.at("e"));
  if (level.answerString.empty() || level.levelAnswers.empty())
    throw std::invalid_argument("it has no letters or no words");
  checkCells(level);
  return level;
}

/// A page with more or fewer levels than the chapter table says would give later levels the wrong numbers.
void readPage(const std::string& path, int levelCount, std::vector<GameLevel>& levels) {
  engine::log::debug("{}", path);
  const std::string text = requiredResource(path);
  // Follows the reading, so that the handler below can say how far it got.
  std::string where = path;
  try {
    const json page = json::parse(text);
    if (std::ssize(page) != levelCount)
      throw std::invalid_argument(fmt::format("it holds {} levels instead of {}", page.size(), levelCount));
    for (int position = 1; position <= levelCount; ++position) {
      const std::string name = fmt::format("level_{:03}", position);
      where = fmt::format("{}, {}", path, name);
      levels.push_back(readLevel(page.at(name), position));
    }
  } catch (const std::exception& fault) {
    throw engine::FatalError(fmt::format("{}: {}", where, fault.what()));
  }
}

}  // namespace

std::string GameMap::GetLevelJsonPath(int sectionNumber) { return sectionNumber <= 423 ? "LevelB" : "Level"; }

std::string GameMap::levelName(int sectionNumber) {
  int page = sectionNumber;
  for (const auto [group, pages] : openingGroups) {
    // Section 9 loses 3 and then 5, which leaves page 1 of group 2. Section 45 loses all 38, and
    // page 7 becomes group 11, page 2.
    if (page <= pages) return fmt::format("Velmorabase_level_group_{}_{}", group, page);
    page -= pages;
  }
  return fmt::format("base_level_group_{}_{}", 10 + (page - 1) / 5, 1 + (page - 1) % 5);
}

void GameMap::DoReadLevelJson(int chapter) {
  // Returns quietly for a chapter index out of range, including the -1 of `chapterOf`, and for a
  // chapter that is already loaded.
  if (chapter < 0 || chapter >= std::ssize(levelMaps) || gameLevelsDic.contains(chapter)) return;
  std::vector<GameLevel> levels;
  for (int section = levelMaps[chapter].minSection; const int levelCount : levelMaps[chapter].ContentView) {
    readPage(GetLevelJsonPath(section) + "/" + levelName(section), levelCount, levels);
    ++section;
  }
  // Stored only once all its pages have been read: a fault leaves no half-filled chapter behind,
  // and the next request tries again. Later insertions into the map do not move this list, so
  // pointers to its levels stay valid.
  gameLevelsDic.emplace(chapter, std::move(levels));
}

const GameLevel* GameMap::GetGameLevelWithIndex(int levelIndex) {
  const int chapter = chapterOf(levelIndex);
  if (chapter < 0) return nullptr;
  try {
    DoReadLevelJson(chapter);
  } catch (const engine::FatalError& fault) {
    engine::log::error("{}", fault.what());
    return nullptr;
  }
  // The place in the list counts from the chapter's first level: index 17 with `minLevel` 11 gives
  // 7.
  return &gameLevelsDic.at(chapter).at(levelIndex + 1 - levelMaps[chapter].minLevel);
}
