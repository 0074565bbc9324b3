/*
 * Counts the rewards up and leads from the victory panel to what follows. btnNextClick updates the
 * theme and starts the panel's way out, by way of the coin flight if a gift is open. starNext, a
 * clip event, then takes the screen down and passes on to the theme or the game screen.
 */
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

Routine UIGameGuide::getBrillance(int frames) {
  constexpr int steps = 20;
  const int total = user().Brilliance;
  const int gain = user().BrilliancePool;
  for (int step = 0; step < frames; ++step) {
    // With a total of 120 and a gain of 20, the count runs from 100 by one a frame; from step 20
    // it holds at 120, so 30 frames end with ten at rest.
    brillanceText->text = std::to_string(total - gain + gain * std::min(step, steps) / steps);
    playSound(GameMusic::BILL_WORD_ALREADY);
    co_await nextFrame();
  }
  brillanceText->text = std::to_string(total);
}

Routine UIGameGuide::starVictoryGrow() {
  constexpr int barSteps = 40;
  btnExtra->setActive(true);
  extraText->text = std::to_string(0);  // GCC 12 imagines an overflow in assigning the literal here.
  co_await seconds(2.3f);
  co_await getBrillance(30);
  co_await seconds(1);
  for (int step = 0; step < barSteps; ++step) {
    setBarWidth(barSize->sizeDelta.x + fullBarSize.x / user().gift.y / barSteps);
    co_await nextFrame();
  }
  // Replaces the sum of 40 small steps with the exact goal.
  setBarWidth(barGoal());
  if (!giftOpen) GiftOpenNext();
}

void UIGameGuide::btnNextClick() {
  // A second press would otherwise pay the gift's coins twice; Init clears the flag for the next
  // level.
  if (std::exchange(leaving_, true)) return;
  ui().ShowAds();
  ui().gameMap->returnLevlInfo(user().levelProcress);
  UiThemeChaptor();
  if (!giftOpen) return SetAnimTrigger("Victory_No_Gift_Out");

  user().addMoney(user().DailyGetMoney);
  aniPlay();
  ui().uICoinEff->Init();
  ui().uICoinEff->CreBoxFly(GiftImage->node().position());
  // The flight's end takes the game screen's panel away, but not this one.
  constexpr float flightTime = 2;
  startRoutine(DoWaitFor(flightTime, [this] { SetAnimTrigger("Victory_Gift_Out"); }));
}

void UIGameGuide::UiThemeChaptor() {
  const GameMap::Place won = ui().gameMap->certaninPage(nowlevel);
  const GameMap::Place next = ui().gameMap->certaninPage(nowlevel + 1);
  if (won.section == next.section) refreshTheme();
  else fillChapterCard(won.chapter, won.chapter, next.section);
}

void UIGameGuide::starNext() {
  ui().UIStack.remove(stackName);
  setActive(false);
  if (needChapter) return ui().uITheme->levelPassAni(ui().useParticcaleName);
  playSound(GameMusic::BTN_CLICK);
  UIGame& game = *ui().uIGame;
  game.Show();
  // This node is inactive by now, so the routine has to run on the game screen.
  game.startRoutine(game.InitNewGame());
}

void UIGameGuide::btnBackClick() {
  if (!isGamePlay()) return;
  GameExit();
  playSound(GameMusic::BTN_CLICK);
  // Left where the tutorial put it, the top bar would stay behind the shop.
  closeToHome([] { ui().uITop->topTotop(); });
}
