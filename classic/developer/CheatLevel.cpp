/*
 * Walks the loaded chapters when L is typed and logs faults in their levels, and can also jump
 * from the home screen to a typed level. Each level goes through checkLevel, which looks at
 * letters, spelling, crossings and size in that order. Only a word that the wheel cannot spell
 * stops the walk; the other checks log and let it go on.
 */
#include "classic/developer/CheatLevel.h"

#include "classic/game/UIGame.h"
#include "engine/device/Log.h"
#include "engine/device/Strings.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/catalogue/GameMap.h"

namespace {

using engine::log::error;

void checkLetters(const GameLevel& level, int position) {
  for (const std::string& word : level.levelAnswers) {
    if (word == "FLIE" || word == "FLLE") error("FIND YOU +++++++++++++++{}", position);
    for (const char letter : word) {
      if (level.TipAnswer.find(letter) != std::string::npos) continue;
      error("{}", level.TipAnswer);
      error("存在BUG词{}", word);
    }
  }
}

// The wheel is a copy, and each letter used is struck from it, so repeats need their own copies:
// "ABC" spells "CAB" but not "ABBA".
bool canSpell(std::string wheel, const std::string& word) {
  for (const char letter : word) {
    const std::size_t place = wheel.find(letter);
    if (place == std::string::npos) return false;
    wheel.erase(place, 1);
  }
  return true;
}

// Each pair is compared once, as `other` stays below `one`. Entries that share a cell must agree
// on its content.
void checkCrossings(const GameLevel& level) {
  for (std::size_t one = 0; one < level.levelData.size(); ++one)
    for (std::size_t other = 0; other < one; ++other)
      if (level.levelData[one] == level.levelData[other] &&
          level.levelAsnwer[one] != level.levelAsnwer[other])
        error("FIND YOU______-BUG");
}

void checkSize(const GameLevel& level, int position) {
  glm::ivec2 farthest{0};
  // Cells count from 0, so a side must exceed the farthest cell: x = 4 needs a width of at least
  // 5.
  for (const Vec2 cell : level.levelData) farthest = glm::max(farthest, glm::ivec2{cell});
  const auto report = [&level](int side, int reach) {
    error("{}", level.TipAnswer);
    error("长度不一致{}_____{}", side, reach);
  };
  if (level.width <= farthest.x) {
    report(level.width, farthest.x);
  } else if (level.height <= farthest.y) {
    engine::log::info("{}", position);
    error("{}", level.TipAnswer);
    report(level.height, farthest.y);
  }
}

}  // namespace

void CheatLevel::update() {
  if (engine::toLower(world().input.typed()) == "l") FIndBugLevel();
}

void CheatLevel::FIndBugLevel() {
  error("Star Check");
  for (const auto& [chapter, levels] : gameMap->loadedChapters())
    for (int position = 0; position < std::ssize(levels); ++position)
      if (!checkLevel(levels[position], position)) return;
  error("FIND COMPLETE");
}

bool CheatLevel::checkLevel(const GameLevel& level, int position) {
  checkLetters(level, position);
  for (const std::string& word : level.levelAnswers) {
    if (canSpell(level.TipAnswer, word)) continue;
    error("BUG关卡");
    return false;
  }
  checkCrossings(level);
  checkSize(level, position);
  return true;
}

void CheatLevel::jumpToLevel() {
  UIControl& root = ui();
  // Text that is no number becomes -1 and is turned away with the negative ones, before any screen
  // has changed.
  const int level = engine::parseInt(inputeText->text).value_or(-1);
  if (level < 0 || level >= gameMap->levelCount() || !root.UIStack.isTop("UIHome")) return;
  root.uIHome->Close();
  gameMap->returnLevlInfo(user().levelProcress);
  root.uITheme->Show();
  root.uITheme->Init(root.useImagePath, root.useImageNextPath, root.useParticcaleName);
  root.uIGame->Show();
  root.uIGame->Init(level);
}
