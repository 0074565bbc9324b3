#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "shell/catalogue/GameLevel.h"
#include "shell/catalogue/GameLevelMap.h"
#include "shell/catalogue/LevelMap.h"

/// The catalogue of classic levels. Level and chapter indices count from 0.
///
/// A missing or malformed table or page throws `engine::FatalError` during the boot. A chapter that turns
/// out to be broken later is logged, and has no levels.
class GameMap : public Component {
 public:
  /// Where a level lies: the chapter's index, and the position among the chapter's sections, from 0.
  struct Place {
    int chapter = 0;
    int section = 0;
    bool operator==(const Place&) const = default;
  };

  static constexpr int sectionLimit = 1358;
  static constexpr int firstLevelWithCoinCells = 8;

  std::vector<LevelMap> levelMaps;
  std::vector<GameLevelMap> gameLevelMaps;

  int levelCount() const { return levelMaps.empty() ? 0 : levelMaps.back().maxLevel; }
  /// The level itself, or the last one for a player who has won them all.
  int playable(int levelIndex) const { return std::min(levelIndex, levelCount() - 1); }
  /// Null outside the catalogue. The level stays valid for the whole run.
  const GameLevel* GetGameLevelWithIndex(int levelIndex);
  /// The levels that have been read so far, by chapter index.
  const std::map<int, std::vector<GameLevel>>& loadedChapters() const { return gameLevelsDic; }
  /// The very first section for a level outside the catalogue.
  Place certaninPage(int levelIndex) const;
  /// The number, from 1, of the first level of a chapter's section.
  int certainRadomPage(int chapter, int section) const;
  /// Publishes the theme of the level's section on the root controller.
  void returnLevlInfo(int levelIndex) const;

  void loadStep1() { readcsv(); }
  void loadStep2() { startRoutine(starReadLevelJson()); }
  void loadStep3() { readGameLevelCSV(); }
  Routine starReadLevelJson();
  void readcsv();
  void readGameLevelCSV();
  void DoReadLevelJson(int chapter);

  static std::string GetLevelJsonPath(int sectionNumber);
  /// The name of a section's page.
  static std::string levelName(int sectionNumber);
  /// As `UIControl::returnColor`, and "0" is black. Throws `std::invalid_argument` for anything else.
  static Color returnColor(std::string_view hex);

 private:
  /// -1 outside the catalogue.
  int chapterOf(int levelIndex) const;
  std::string backgroundAfter(Place place) const;

  std::map<int, std::vector<GameLevel>> gameLevelsDic;  ///< By chapter index.
};
