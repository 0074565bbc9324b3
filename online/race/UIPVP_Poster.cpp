/*
 * Shows the time left and frees the pop-up slot once the opening has finished, without waiting for
 * the close. Both buttons close the poster; Go first calls the home screen's activityToStar.
 */
#include "online/race/UIPVP_Poster.h"

#include "foundation/GameMusic.h"
#include "meta/home/UIHome.h"
#include "online/race/RaceCalendar.h"
#include "online/race/RaceEvents.h"
#include "shell/UIControl.h"

void UIPVP_Poster::awake() {
  StackedDialog::awake();
  Close_Btn->onClick.add([this] { Close_Btn_Click(); });
  Go_Btn->onClick.add([this] { Go_Btn_Click(); });
}

void UIPVP_Poster::BeforeShow() {
  StackedDialog::BeforeShow();
  SetTimeCountDown();
}

void UIPVP_Poster::AfterShow() {
  ui().freePopUpSlot();
  sendRaceEvent("show_spell_start_poster");
}

// A poster that is closed while it still opens has not freed its slot yet.
void UIPVP_Poster::AfterClose() {
  StackedDialog::AfterClose();
  // After a full opening AfterShow has given the slot back, and it may serve another pop-up by
  // now, so it is freed here only while it still names this poster.
  if (ui().showPopUpIndex == PopUpSlot::RacePoster) ui().freePopUpSlot();
}

void UIPVP_Poster::SetTimeCountDown() {
  Time_CountDown_Text->text = race::shortCountdown(world().clock.now());
}

void UIPVP_Poster::Close_Btn_Click() {
  playSound(GameMusic::BTN_CLICK);
  sendRaceEvent("close_spell_start_poster");
  Close();
}

void UIPVP_Poster::Go_Btn_Click() {
  playSound(GameMusic::BTN_CLICK);
  ui().uIHome->activityToStar();
  sendRaceEvent("start_spell_from_start_poster");
  Close();
}
