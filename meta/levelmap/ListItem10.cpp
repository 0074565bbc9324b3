/*
 * Fills one level button with its number and its letters set in a circle, and starts that level on
 * a click. Init may run again on the same button for another level; a click uses the LevelIndex
 * that Init stored last.
 */
#include "meta/levelmap/ListItem10.h"

#include <span>

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/levelmap/UILevel.h"
#include "shell/UIControl.h"

namespace {

constexpr float circleRadius = 64;

// Both shrink with the number of letters on the wheel.
float numberSize(int letters) { return static_cast<float>(84 - 8 * letters); }
float letterSize(int letters) { return static_cast<float>(80 - 4 * letters); }

}  // namespace

void ListItem10::awake() {
  btnClick->onClick.add([this] { starLevelIndex(); });
}

void ListItem10::Init(const std::vector<std::string>& letters, int levelName) {
  // Letters beyond the available texts are dropped, and texts beyond the letters are blanked,
  // since they may still show an earlier level.
  const int count = static_cast<int>(std::min(letters.size(), levelLetter.size()));
  for (std::size_t j = 0; j < levelLetter.size(); ++j)
    levelLetter[j]->text = j < letters.size() ? letters[j] : "";
  levelNameText->text = std::to_string(levelName);
  levelNameText->fontSize = numberSize(count);
  LevelIndex = levelName - 1;
  node().name = fmt::format("level{}", levelName);
  setAnswer(count);
  animator->setTrigger(LevelIndex == user().levelProcress ? "shine" : "normal");
  levelContent->setActive(LevelIndex <= user().levelProcress);
}

// With 5 letters the step is 360 / 5 = 72 degrees: 90, 162, 234, 306, 18, and back to 90. Without
// letters the loop body, and so the division, is never reached.
void ListItem10::setAnswer(int count) {
  for (Text* letter : std::span{levelLetter}.first(static_cast<std::size_t>(count))) {
    letter->fontSize = letterSize(count);
    letter->node().setLocalPosition({engine::polar(static_cast<float>(angle), circleRadius), 0});
    angle = (angle + 360 / count) % 360;
  }
}

void ListItem10::starLevelIndex() {
  // LevelIndex is -1 until Init has run.
  if (LevelIndex < 0 || LevelIndex > user().levelProcress) return;
  playSound(GameMusic::BTN_CLICK);
  ui().uILevel->btnCloseClick();
  ui().uIHome->btnLevelStarGameClick(LevelIndex);
}
