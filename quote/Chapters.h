#pragma once

#include <algorithm>

#include "foundation/GameUser.h"

/// How the quote levels fall into chapters, which classic wins unlock one by one.
namespace chapters {

/// The first chapter is a short one: the levels of the tutorial's file.
inline constexpr int openingLevels = 4;
inline constexpr int lastLevel = 2003;

/// Also the number of levels in the chapters before it.
inline int firstLevelOf(int chapter) {
  return chapter <= 0 ? 0 : chapter * user().quoteLevelsInChapter - openingLevels;
}

/// How many the classic levels won so far have earned.
inline int earned() {
  const GameUser& player = user();
  if (player.levelProcress < player.quoteUnlockLevel) return 0;
  const int later = (player.levelProcress - player.quoteUnlockLevel) / std::max(player.quotoSpaceLevel, 1);
  return std::min(later + 1, player.quoteLevelsAllChapterCount);
}

/// The number of classic wins that unlocks the next one.
inline int nextUnlock() {
  return user().quoteUnlockLevel + user().quoteUnlockChapterCount * user().quotoSpaceLevel;
}

inline bool allUnlocked() { return user().quoteUnlockChapterCount >= user().quoteLevelsAllChapterCount; }

}  // namespace chapters
