/*
 * Drives the shared part of a puzzle screen, from its opening to its close. `BeforeShow` starts
 * the entry clip, and the level routines wait for that clip before they call `Init`. From then on
 * touches go through `OnTouched`, which feeds the wheel's swipe, keeps the preview in step and
 * passes the finished word to `wordSwiped`. For a next level, `fillChapterCard` or `refreshTheme`
 * sets the scene, while `closeToHome` clears the board and returns home.
 */
#include "classic/PuzzleScreen.h"

#include <algorithm>

#include "classic/board/Board.h"
#include "classic/wheel/WordPreview.h"
#include "foundation/GameUser.h"
#include "foundation/Utils.h"
#include "meta/home/UIHome.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

void PuzzleScreen::awake() {
  UIDialog::awake();
  touchBase->RegistTouchFunc(
      [this](int, TouchBase::TouchBaseType type, Vec3 pixel) { OnTouched(type, pixel); });
  btnNext->onClick.add([this] { btnNextClick(); });
  btnBack->onClick.add([this] { btnBackClick(); });
}

void PuzzleScreen::update() { touchBase->InvokeUpdate(world().time.delta); }

void PuzzleScreen::BeforeShow() {
  ui().UIStack.remove(stackName_);  // The screen is shown anew for each level, and closed only once.
  ui().UIStack.push(stackName_);
  Mask->setActive(false);
  // The entry begins only late in the frame; until then the last level's victory panel would show.
  anim->speed = 1;
  PlayAnim(OPEN_ANIM_NAME);
}

Routine PuzzleScreen::InitNewGame() { return InitLevelNewGame(user().levelProcress); }

Routine PuzzleScreen::InitLevelNewGame(int level) {
  // Waits for at least one frame's end, so `aniObjState` is not read before the entry clip had a
  // chance to set it.
  do co_await endOfFrame();
  while (!aniObjState->activeSelf());
  Init(level);
}

int PuzzleScreen::returnAnswerCount() const { return static_cast<int>(board->cheatAnswer.size()); }

std::vector<std::string>& PuzzleScreen::operaAnswer() { return user().saveAnswer; }

Block::Colors PuzzleScreen::sectionCellColors() {
  const UIControl& theme = ui();
  const Color disc = theme.useCircleColor.withAlpha(1);
  // Ink is black only when the disc's red is exactly 1: a red of 0.9 gets white.
  const Color ink = disc.r == 1 ? Color::black() : Color::white();
  return {.completeColor = theme.useLevelColor,
          .oriColor = disc,
          .textTipsColor = ink,
          .textCompleteColor = theme.useTextColor,
          .kuangColor = ink.withAlpha(0.04f)};
}

void PuzzleScreen::showHeadings(int process) {
  nowlevel = process;
  // Levels count from 0, so 4 reads LEVEL 5.
  Title->text = fmt::format("LEVEL {}", process + 1);
  SecTitle->text = ui().useLevelSecTitle;
  preview->TipLetter->color = ui().useLevelColor;
  preview->tipLetterText->color = ui().useTextColor;
  preview->show({});
}

void PuzzleScreen::gameInComplete() { wheel->rememberHomes(); }

void PuzzleScreen::changeColorEvent() { ui().uITop->refreshColor(ui().useGreetingColorLeft); }

bool PuzzleScreen::takesSwipes() const {
  return (gameState == GameState::Play || gameState == GameState::promote) && ui().UIStack.isTop(stackName_);
}

void PuzzleScreen::OnTouched(TouchBase::TouchBaseType type, Vec2 pixel) {
  // Not every dialog is on the UI stack, and a press on one must not reach the letters behind it, nor a swipe
  // go on under one that has come up over them since.
  if (type == TouchBase::TouchBegan) pressedElsewhere_ = touchBase->beganUnderCover();
  else pressedElsewhere_ = pressedElsewhere_ || touchBase->beganUnderCover();
  // Once set, `pressedElsewhere_` holds until the next press begins, so uncovering the screen
  // midway does not revive a swipe.
  if (!takesSwipes() || pressedElsewhere_) {
    // Letters held when another screen came up are let go: their word was not meant for it.
    if (type == TouchBase::TouchFinished) letGo();
    return;
  }
  const Vec3 finger = ui().uiCanvas->screenToWorld(pixel);
  wheel->TouchPos->node().setPosition(finger);
  if (type == TouchBase::TouchMove) followFinger(finger);
  if (type == TouchBase::TouchFinished) wordSwiped(wheel->swipe.EndTouch());
  wheel->TouchPos->setActive(wheel->swipe.trailing());
}

void PuzzleScreen::letGo() {
  // No letters held means nothing to drop, and the preview stays as it is.
  if (wheel->swipe.letterNum() == 0) return;
  // The returned word is thrown away, so it never reaches `wordSwiped`.
  wheel->swipe.EndTouch();
  updateTipLetter();
  wheel->TouchPos->setActive(false);
}

void PuzzleScreen::followFinger(Vec2 finger) {
  if (!wheel->swipe.HoldTouch(finger)) return;
  preview->TipAni->setTrigger("Idle");
  updateTipLetter();
}

void PuzzleScreen::updateTipLetter() { preview->show(wheel->swipe.touchText()); }

void PuzzleScreen::hintAtLastWord() {
  // With five answers this fires at exactly four found; at five found, nothing is marked.
  if (board->cheatAnswer.size() == operaAnswer().size() + 1) board->highlightOpenCells();
}

void PuzzleScreen::clearData() {
  board->clear();
  wheel->clear();
  preview->dropFlights();
}

void PuzzleScreen::fillChapterCard(int bigChapter, int chapter, int section) {
  const std::vector<LevelMap>& chapters = ui().gameMap->levelMaps;
  UITheme& card = *ui().uITheme;
  // A number past the last chapter leaves the headline as it was; `chapter` and `section` must
  // exist, or `at` throws.
  if (bigChapter < std::ssize(chapters)) card.bigTitle->text = chapters[bigChapter].Title;
  card.secTitle->text = chapters.at(chapter).sections.at(section).title;
  card.information->text = fmt::format("LEVEL {}-{}", chapters[chapter].minLevel, chapters[chapter].maxLevel);
  needChapter = true;
  // Holds off taps until `refreshTheme` or the next `BeforeShow` lowers it.
  Mask->setActive(true);
}

void PuzzleScreen::refreshTheme() {
  needChapter = false;
  ui().uITheme->Init(ui().useImagePath, ui().useImageNextPath, ui().useParticcaleName);
  ui().uITheme->animator->setTrigger("Open");
  Mask->setActive(false);
}

void PuzzleScreen::closeToHome(Callback onClosed) {
  afterCloseCallback = [this, onClosed] {
    // Runs while board and wheel still hold the level, as `clearData` follows.
    notify(onClosed);
    clearData();
    ui().UIStack.remove(stackName_);
    ui().uITheme->Close();
    ui().uIHome->Show();
    // Must stay last: it may destroy the lambda that is running, and its captures.
    afterCloseCallback = {};
  };
  Close();
}

Routine PuzzleScreen::DoWaitFor(float time, Callback callback) {
  return Utils::DoWaitFor(time, std::move(callback));
}
