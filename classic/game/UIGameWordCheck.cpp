/*
 * Judges a word spelled on the wheel as a board answer, an extra word or a mistake, and gives each
 * its own sound, preview and record. FindAnswer picks the case and then calls WinCheck, except
 * after a repeated board word. Board answers go to operaAnswer, while extra words go both to Extra
 * and to the player record.
 */
#include <algorithm>

#include "classic/board/Board.h"
#include "classic/dictionary/ExistingDBScript.h"
#include "classic/extras/UITipsBanner.h"
#include "classic/game/UIGame.h"
#include "classic/wheel/WordPreview.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

namespace {

constexpr std::size_t shortestExtraWord = 3;

}  // namespace

void UIGame::FindAnswer(const std::string& word) {
  Stoptime = 0;
  user().haveData = true;
  const int answer = board->indexOf(word);
  // Must come before acceptBoardWord, which would record the word a second time. The board does
  // not change here, so no WinCheck is needed.
  if (holds(operaAnswer(), word)) return repeatBoardWord(answer);

  if (answer >= 0) acceptBoardWord(answer);
  else if (holds(Extra, word)) repeatExtra();
  else if (isNewExtraWord(word)) acceptExtraWord(word);
  else if (!word.empty()) refuseWord(word);
  WinCheck();
}

void UIGame::repeatBoardWord(int answer) {
  playSound(GameMusic::WORD_REPEAT);
  preview->TipAni->setTrigger("Repeat");
  GameUser::SendAppsflyerRepeat();
  board->shake(answer);
}

void UIGame::acceptBoardWord(int answer) {
  playSound(GameMusic::WORD_VALID);
  preview->TipAni->setTrigger("Win");
  addFoundWord(answer);
  for (Block* cell : board->visibleCells(answer)) {
    claimPrizes(*cell);
    cell->setAnswer();
    cell->type = Block::Type::Solved;
    // restoreBoard marks the positions in special as coins after it has solved the found words, so
    // a position left here would turn this cell back into a coin on resume.
    std::erase(user().special, cell->Findpos);
  }
  creFlyText(answer);
  user().addAnswerWord();
  GameUser::Save();
}

void UIGame::addFoundWord(int answer) {
  operaAnswer().push_back(board->cheatAnswer[answer]);
  board->addToDictionary(answer);
  btnDictionary->setActive(true);
}

// Looks neither at the board nor at Extra, so callers must rule out answers and repeats first. On
// a level below the player's progress no word counts as extra.
bool UIGame::isNewExtraWord(const std::string& word) const {
  const std::size_t shortest = ban3 ? shortestExtraWord + 1 : shortestExtraWord;
  return word.size() >= shortest && nowlevel >= user().levelProcress && ui().existingDBScript->isWord(word);
}

void UIGame::acceptExtraWord(const std::string& word) {
  Extra.push_back(word);
  // This copy is the one that restoreBoard reads when the level is resumed.
  user().Extra.push_back(word);
  user().addBoundWord();
  updateExtra();
  creExtarFlyText(word);
  GameUser::SendAppsflyerExtraWord();
  user().addExtraWord();
  preview->TipAni->setTrigger("Win");
  playSound(GameMusic::WORD_EXTRA);
}

void UIGame::repeatExtra() {
  // The first repeat in a level plays only the animations and the sound; the banner starts with
  // the second.
  if (repeatExtraWord++ >= 1) ui().uITipsBanner->starRepeat();
  preview->TipAni->setTrigger("Repeat");
  btnExtraAni->setTrigger("Repeat");
  playSound(GameMusic::WORD_REPEAT);
}

void UIGame::refuseWord(const std::string& word) {
  preview->TipAni->setTrigger("Wrong");
  ++wrongWordTime;
  if (ban3 && word.size() == shortestExtraWord) ui().uITipsBanner->starNo3Word();
  GameUser::SendAppsflyerWrong();
  user().addWrongWord();
  playSound(GameMusic::WORD_INVALID);
}

void UIGame::updateExtra() {
  showExtraCount(static_cast<int>(Extra.size()));
  // With no extra words the button keeps the visibility that InitBtn gave it.
  if (Extra.empty()) return;
  user().firsShowExtra = true;
  btnExtraWord->setActive(true);
}

void UIGame::showExtraCount(int count) {
  btnExtraWordText->text = count > 0 ? std::to_string(count) : std::string{};
  extraBadge->setActive(count > 0);
}

void UIGame::moveExtraButtonTo(Node& place) {
  btnExtraWord->node().setParent(place, Keep::Local);
  // Puts the button on the anchor of its new parent. beginVictory moves it to the win screen, and
  // resetForLevel brings it back.
  btnExtraWord->node().anchoredPosition = Vec2{0};
}
