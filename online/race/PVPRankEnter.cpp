/*
 * Opens the race standings and reports it when its button is pressed, and rewrites the countdown
 * from the world clock at each late update, so it keeps no timer.
 */
#include "online/race/PVPRankEnter.h"

#include "foundation/GameMusic.h"
#include "online/race/RaceCalendar.h"
#include "online/race/RaceEvents.h"
#include "online/race/UIPVP_Rank.h"
#include "shell/UIControl.h"

void PVPRankEnter::awake() {
  selfBtn->onClick.add([this] { BtnClick(); });
}

void PVPRankEnter::BtnClick() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIPVP_Rank->Show();
  sendRaceEvent("open_spell_rank");
}

void PVPRankEnter::SetTimeCountDown() { timeText->text = race::countdown(world().clock.now()); }
