/*
 * Gives the title badge its particle colour and hands its sprite to UIGame.
 */
#include "classic/game/UITitle.h"

#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

void UITitle::changeReloadTitleName() {
  const std::vector<Color>& rankColors = ui().AcademicTitleBkgClolor;
  const int rank = user().leveTitleName / 5;
  // Five titles share a colour: title 12 gives rank 2. A rank outside the list takes the first
  // colour, so the list must not be empty.
  const Color color = rankColors.at(rank >= 0 && rank < std::ssize(rankColors) ? rank : 0);
  colorParticale->options.colors = {color.withAlpha(1)};
  uIGame->reloadTitleName(ui().leveTitleBg);
}

void UITitle::music_title_in() { playSound(GameMusic::TITLE_IN); }
