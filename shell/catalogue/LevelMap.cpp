/*
 * Derives a chapter's level and section numbers from its section counts and the previous chapter's
 * end.
 */
#include "shell/catalogue/LevelMap.h"

void LevelMap::CountMinMax(const LevelMap* previous) {
  maxLevel = previous ? previous->maxLevel : 0;
  // Without any levels `maxLevel` stays one below `minLevel`, so `contains` is false for every
  // number.
  minLevel = maxLevel + 1;
  for (const Section& section : sections) maxLevel += section.levelCount;
}

void LevelMap::CountPage() {
  ContentView.clear();
  for (const Section& section : sections)
    if (section.levelCount != 0) ContentView.push_back(section.levelCount);
  PageConten = static_cast<int>(ContentView.size());
}

void LevelMap::CountSection(const LevelMap* previous) {
  const int before = previous ? previous->maxSection : 0;
  minSection = before + 1;
  maxSection = before + PageConten;
}
