/*
 * Plays the end of a won level on the puzzle screen. victoryReadyToShow drops the board and fills
 * in the texts at once; when the fall is over, TextAnimEnd calls clearData and triggers the gift
 * or the no-gift animation. The progress bar shares `space`, the width of one step: VictoryInit
 * sets it along with the starting width, and getBar grows the bar by it, so getBar has to run
 * after VictoryInit.
 */
#include <algorithm>

#include "classic/PuzzleScreen.h"
#include "classic/board/Board.h"
#include "engine/device/Strings.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "sdk/rating/RateController.h"
#include "sdk/rating/UIRate.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"

void PuzzleScreen::playVictory() {
  SetAnimTrigger("Vitory_Game_Out_First");
  startRoutine(DoWaitFor(0.42f, [this] { SetAnimTrigger("Vitory_Game_Out_Second"); }));
}

void PuzzleScreen::victoryReadyToShow() {
  AllblockOut(1);
  VictoryInit();
}

void PuzzleScreen::AllblockOut(float speedRate) {
  board->flyOut(wheel->node().position().y, speedRate);
  const float endTime = Board::returnEndTime(std::max(board->areaWidth, board->areaLength));
  tween::after(*this, endTime, [this] { TextAnimEnd(); });
}

void PuzzleScreen::VictoryInit() {
  const GameUser& player = user();
  const glm::ivec2 gift{player.gift};
  brillanceText->text = engine::withThousands(player.Brilliance - player.BrilliancePool);
  BarText->text = fmt::format("{} {}/{}", SecTitle->text, gift.x, gift.y);
  // After the very last level, "next" leads home.
  const bool wonTheLast = player.levelProcress >= ui().gameMap->levelCount();
  // An open gift comes before the last-level case. TextAnimEnd branches on the same flag, so the
  // label and the animation agree.
  btnNextText->text = giftOpen     ? "COLLECT"
                      : wonTheLast ? "HOME"
                                   : fmt::format("LEVEL {}", player.levelProcress + 1);
  VictoryText->text = Title->text + " COMPLETE";
  barSize->sizeDelta = Vec2{0};
  if (!isNew) return;
  // The bar starts one step short of the player's count. With a full width of 300 and a gift of
  // 3/5, `space` is 60 and the bar starts at 120. gift.y must not be zero here.
  space = fullBarSize.x / player.gift.y;
  setBarWidth(space * (player.gift.x - 1));
}

void PuzzleScreen::TextAnimEnd() {
  clearData();
  SetAnimTrigger(giftOpen ? "Victory_Gift_In" : "Victory_No_Gift_In");
}

void PuzzleScreen::music_bill_well_played() { playSound(GameMusic::BILL_WELL_PLAYED); }

void PuzzleScreen::starGrowBar() { startRoutine(getBar()); }

Routine PuzzleScreen::getBar() {
  constexpr int steps = 20;
  playSound(GameMusic::BILL_WIN_PROGRESS_BAR);
  for (int step = 0; step < steps; ++step) {
    setBarWidth(barSize->sizeDelta.x + space / steps);
    co_await nextFrame();
  }
  // Twenty additions of 3 to 120 can leave a rounding error, so the end width is set outright to
  // 60 * 3 = 180.
  setBarWidth(barGoal());
  askForRating();
}

float PuzzleScreen::barGoal() const { return space * user().gift.x; }

void PuzzleScreen::setBarWidth(float width) {
  barSize->sizeDelta = {std::min(width, fullBarSize.x), fullBarSize.y};
}

void PuzzleScreen::askForRating() {
  if (VelmoraSDK::RateController::Instance().IsShowRate()) ui().uIRate->Show();
}

void PuzzleScreen::GiftOpenNext() {
  askForRating();
  btnNext->setActive(true);
  SetAnimTrigger("NextButton");
}

void PuzzleScreen::aniStop() { anim->speed = 0; }

void PuzzleScreen::aniPlay() { anim->speed = 1; }
