/*
 * Shows one level in the chapter list and starts it when pressed. `Init` sets the look by whether
 * the level is open, and the press asks again, so a locked level does nothing.
 */
#include "quote/ListItem20.h"

#include <algorithm>

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "quote/UILevels_Challenge.h"
#include "quote/UIQuoteGame.h"
#include "quote/pieces/CycleLayout.h"
#include "shell/UIControl.h"

namespace {

/// With every unlocked level solved, it is the last of them.
int shiningLevel() {
  // With 20 levels unlocked the last index is 19, so a current level of 20 makes 19 shine.
  const int current = user().curInLevel;
  return current >= user().quoteUnlockLevelCount ? current - 1 : current;
}

}  // namespace

void ListItem20::awake() {
  btnClick->onClick.add([this] { starLevelIndex(); });
}

bool ListItem20::isOpen() const {
  return LevelIndex <= user().quoteLevelProcess && findQuoteLevel(LevelIndex);
}

void ListItem20::Init(int level) {
  LevelIndex = level;
  const bool open = isOpen();
  levelNameText->text = openNameText->text = std::to_string(level + 1);
  levelNameText->setActive(!open);
  levelContent->setActive(open);
  UpdateAniState(open && level == shiningLevel());
  // An open level has been read, and reading stores its letters under the same index, so `at`
  // finds them.
  if (open) setAnswer(ui().firstBlankChars.at(level));
}

void ListItem20::setAnswer(const std::vector<std::string>& letters) {
  // Letters beyond the number of text fields are dropped, and fields beyond the letters stay
  // empty.
  const int count = static_cast<int>(std::min(letters.size(), levelLetter.size()));
  for (Text* text : levelLetter) text->text.clear();
  for (int place = 0; place < count; ++place) {
    Text& text = *levelLetter[place];
    text.text = letters[place];
    // Five letters get size 80 - 4 * 5 = 60.
    text.fontSize = static_cast<float>(80 - 4 * count);
    text.node().anchoredPosition = CycleLayout::placeOf(place, count, angle, r);
  }
}

void ListItem20::starLevelIndex() {
  if (!isOpen()) return;
  playSound(GameMusic::BTN_CLICK);
  user().curInLevel = LevelIndex;
  GameUser::Save();
  ui().uILevels_Challenge->Close();
  UIQuoteGame& game = *ui().uiQuoteGame;
  // Only a game with no level built needs its music started and the current level, set above,
  // shown.
  if (game.gameState != QuoteGameState::NOTREADY) return game.GotoLevel(LevelIndex);
  GameMusic::Instance().PlayMusic(true);
  game.showCurrentLevel();
}
