/*
 * Counts down to the end of the event and remembers in `isshow` which button closed the poster.
 * Both buttons dismiss it the same way; `isShowGame` reads the flag afterwards.
 */
#include "butterfly/dialogs/UIActivity1_Poster.h"

#include "butterfly/TimeLeft.h"
#include "meta/home/UIHome.h"
#include "shell/UIControl.h"

void UIActivity1_Poster::awake() {
  StackedDialog::awake();
  btnSatr->onClick.add([this] { btnStarClick(); });
  btnBack->onClick.add([this] { btnBackClick(); });
}

void UIActivity1_Poster::lateUpdate() {
  timeText->text = TimeLeft{EndDay}.asClock();
  StackedDialog::lateUpdate();
}

void UIActivity1_Poster::btnStarClick() {
  isshow = true;
  btnBackClick();
}

void UIActivity1_Poster::btnBackClick() { dismiss(); }

void UIActivity1_Poster::isShowGame() {
  if (isshow) ui().uIHome->activityToStar();
}

void UIActivity1_Poster::BeforeShow() {
  // Cleared at each opening, or an earlier press of the play button would start a level after a
  // plain close.
  isshow = false;
  StackedDialog::BeforeShow();
}

void UIActivity1_Poster::AfterClose() {
  StackedDialog::AfterClose();
  ui().freePopUpSlot();
}
