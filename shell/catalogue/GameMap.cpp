/*
 * Answers where a level lies in the catalogue and which theme goes with it. `chapterOf` finds the
 * chapter, `certaninPage` narrows that down to a section, and `returnLevlInfo` copies the
 * section's theme to the root controller for the screens to use. It needs both the chapter and the
 * theme tables to have been read.
 */
#include "shell/catalogue/GameMap.h"

#include <algorithm>

#include "shell/UIControl.h"

int GameMap::chapterOf(int levelIndex) const {
  // Chapters store level numbers from 1, hence the added 1.
  const auto found = std::ranges::find_if(
      levelMaps, [&](const LevelMap& chapter) { return chapter.contains(levelIndex + 1); });
  return found == levelMaps.end() ? -1 : static_cast<int>(found - levelMaps.begin());
}

GameMap::Place GameMap::certaninPage(int levelIndex) const {
  const int chapter = chapterOf(levelIndex);
  if (chapter < 0) return {};
  const LevelMap& row = levelMaps[chapter];
  int section = 0;
  // With sections of 5 and 8 levels and `minLevel` 11, index 17 starts at offset 7; taking off 5
  // leaves 2, which is below 8, so the section is 1. The loop ends within the list because the
  // chapter contains the level.
  for (int offset = levelIndex + 1 - row.minLevel; offset >= row.ContentView[section]; ++section)
    offset -= row.ContentView[section];
  return {chapter, section};
}

int GameMap::certainRadomPage(int chapter, int section) const {
  const LevelMap& row = levelMaps.at(chapter);
  int first = row.minLevel;
  // A section past the last slot yields the chapter's first level.
  if (section < LevelMap::sectionSlots)
    for (int before = 0; before < section; ++before) first += row.sections[before].levelCount;
  return first;
}

void GameMap::returnLevlInfo(int levelIndex) const {
  const Place place = certaninPage(levelIndex);
  const GameLevelMap& theme = gameLevelMaps.at(place.chapter);
  const int section = place.section;
  UIControl& root = ui();
  root.useLevelTitie = theme.BitTitle;
  root.useLevelSecTitle = theme.titleaName[section];
  root.useLevelColor = UIControl::returnColor(theme.cloorName[section]);
  root.useParticcaleName = theme.particaleName[section];
  root.useImagePath = theme.BgPathName[section];
  root.useImageNextPath = backgroundAfter(place);
  root.useGreetingColorLeft = theme.GreetingLeft[section];
  root.useGreetingColorRight = theme.GreetingRight[section];
  root.useCircleColor = theme.circleColor[section];
  root.useTextColor = theme.textColor[section];
  root.useTipsBannerColor = theme.TipsColor[section];
}

std::string GameMap::backgroundAfter(Place place) const {
  const auto& backgrounds = gameLevelMaps[place.chapter].BgPathName;
  if (place.section + 1 < std::ssize(backgrounds)) return backgrounds[place.section + 1];
  if (place.chapter + 1 < std::ssize(gameLevelMaps))
    return gameLevelMaps[place.chapter + 1].BgPathName.front();
  // The catalogue's last background has no successor and is followed by itself.
  return backgrounds[place.section];
}
