#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Engine.h"

/// One chapter of the classic levels.
struct LevelMap {
  static constexpr int sectionSlots = 5;

  struct Section {
    std::string title;
    int levelCount = 0;  ///< 0 when the chapter has no such section.
    std::string thumbnail;
    std::string picture;
  };

  int index = 0;  ///< The chapter's number, from 1.
  std::string Title;
  Color leftColor;
  Color rightColor;
  std::array<Section, sectionSlots> sections;

  // Level and section numbers count from 1, through the whole catalogue.
  int minSection = 0;
  int maxSection = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int PageConten = 0;            ///< The number of sections that have levels.
  std::vector<int> ContentView;  ///< Their level counts.

  bool contains(int levelNumber) const { return minLevel <= levelNumber && levelNumber <= maxLevel; }

  /// To be run in this order. `previous` is null for the first chapter.
  void CountMinMax(const LevelMap* previous);
  void CountPage();
  void CountSection(const LevelMap* previous);
};
