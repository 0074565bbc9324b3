/*
 * Connects the buttons of the level screen to their handlers, and keeps the counts of what the
 * player does in a level. Each frame advances two clocks, one for the time played and one for the
 * idle nudge. The counts pass between the members and the user's cache through the table from
 * statistics(). Both dictionary buttons share openDictionary(), which counts the opening and fills
 * the panel once it is shown.
 */
#include "classic/game/UIGame.h"

#include "classic/board/Board.h"
#include "classic/dictionary/UIDictionary.h"
#include "classic/extras/UIExtraWords.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/UIPiggyBank.h"
#include "meta/titles/UIAcademicTitle.h"
#include "online/boards/UIRank.h"
#include "shell/UIControl.h"

void UIGame::awake() {
  PuzzleScreen::awake();
  const std::pair<Button*, void (UIGame::*)()> handlers[] = {
      {btnChange, &UIGame::btnChangeClick},
      {btnTip.button, &UIGame::btnTipClick},
      {btnHummer.button, &UIGame::btnHummerClick},
      {btnHummerCancle, &UIGame::btnHummerCancleClick},
      {btnRock.button, &UIGame::btnRockClick},
      {btnExtraWord, &UIGame::btnExtraWordClick},
      {btnDictionary, &UIGame::btnDictionaryClick},
      {btnDictionary2, &UIGame::btnDictionaryClick2},
      {btnUIAcademicTitle, &UIGame::btnUIAcademicTitleShow},
      {btnPiggBank, &UIGame::btnPiggyBankClick},
      {btnGameRank, &UIGame::btnRankShow},
  };
  // bind_front copies the member pointer, so the handlers outlive this local table. They hold
  // `this`, though, and need the screen to exist for as long as the buttons can be tapped.
  for (const auto& [button, handler] : handlers) button->onClick.add(std::bind_front(handler, this));
  if (user().testPiggyBank) pathIntoPig.end->anchoredPosition = {0, 72};
}

void UIGame::BeforeShow() {
  PuzzleScreen::BeforeShow();
  RocketTrans->setActive(false);
  TipParticaleAni->setActive(false);
}

void UIGame::update() {
  PuzzleScreen::update();
  spaceTime += world().time.delta;
  // Frame times add up here until they reach a second, and then one is added to the time played.
  if (spaceTime >= 1) {
    spaceTime = 0;
    ++palyGameTime;
  }
  nudgeWhenIdle();
}

void UIGame::nudgeWhenIdle() {
  constexpr float maxSpaceHint = 20;
  Stoptime += world().time.delta;
  if (Stoptime < maxSpaceHint) return;
  // Starting again from 0 repeats the nudge after each further 20 seconds, instead of on every
  // frame from then on.
  Stoptime = 0;
  hintAni->setTrigger("Pressed");
}

void UIGame::onPause(bool paused) {
  if (!paused) return;
  // The win has emptied the cache, and the next level must not inherit these counts.
  if (gameState != GameState::victory) storeStatistics();
  // Saved after the counts are stored, so that the save can include them; a pause on victory still
  // saves.
  GameUser::Save();
}

// Ties each cache key to the counter itself, not to a copy, so assigning to an entry's count sets
// the member. Loading and storing both walk this table, so a counter added here takes part in
// both.
std::array<UIGame::Statistic, 9> UIGame::statistics() {
  return {{{"Play", palyGameTime},
           {"Wrong", wrongWordTime},
           {"Tip", hintNum},
           {"Hummer", hummerNum},
           {"Change", changeNum},
           {"Rocket", rocketNum},
           {"Dic", DicNum},
           {"Bound", boundWordNum},
           {"WordDic", wordClickNum}}};
}

void UIGame::loadStatistics() {
  for (const auto& [key, count] : statistics()) count = user().GetGameDataCatch(key);
  // These three start at 0 whatever the cache held, so this must come after the loop that fills
  // them.
  hintNum = hummerNum = rocketNum = 0;
  spaceTime = 0;
}

void UIGame::storeStatistics() {
  for (const auto& [key, count] : statistics()) user().SetGamePlayCatch(key, count);
}

void UIGame::changeColorEvent() {
  changeGameColor();
  PuzzleScreen::changeColorEvent();
}

void UIGame::changeGameColor() {
  for (Image* image : changeColoeImage) {
    // Only images on show are faded; hidden ones take the colour at once and are right when they
    // next appear.
    if (image->node().activeInScene())
      tween::color(*image, ui().useGreetingColorLeft, 0.28f).ease(Ease::OutCubic);
    else image->color = ui().useGreetingColorLeft;
  }
}

void UIGame::changeHomeColor() {
  for (Image* image : changeColoeImage) image->color = ui().btnOriColore;
}

void UIGame::changGiftIcon(int type) { GiftImage->sprite = giftIcon.at(type); }

// Paired with ButterflyBackToContiue(), which switches the same particles on again.
void UIGame::readyToButterflyShow() {
  for (Node* particles : hideParticale) particles->setActive(false);
}

void UIGame::ButterflyBackToContiue() {
  for (Node* particles : hideParticale) particles->setActive(true);
}

void UIGame::btnExtraWordClick() {
  ui().uIExtraWords->Show();
  ui().uIExtraWords->Init(Extra);
}

void UIGame::btnDictionaryClick() { openDictionary(0, operaAnswer()); }

void UIGame::btnDictionaryClick2() { openDictionary(1, board->cheatAnswer); }

void UIGame::openDictionary(int sceneType, const std::vector<std::string>& words) {
  ++DicNum;
  GameUser::SendAppsflyerDictionary();
  playSound(GameMusic::BTN_CLICK);
  ui().uIDictionary->Show();
  // Tells the panel where it was opened from: 0 with the words of operaAnswer(), 1 with the
  // board's cheatAnswer.
  ui().uIDictionary->ScenceType = sceneType;
  ui().uIDictionary->Init(words);
}

void UIGame::btnUIAcademicTitleShow() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIAcademicTitle->Show();
}

void UIGame::btnRankShow() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIRank->Show();
}

void UIGame::btnPiggyBankClick() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIPiggyBank->Show();
}
