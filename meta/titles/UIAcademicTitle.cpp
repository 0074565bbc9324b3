/*
 * Shows the ladder of titles as a dialog, with levelContent on only from AfterShow to AfterClose.
 */
#include "meta/titles/UIAcademicTitle.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/titles/ListItem14.h"
#include "meta/titles/PageControl.h"
#include "shell/UIControl.h"

void UIAcademicTitle::start() {
  btnClose->onClick.add([this] { btnCloseShow(); });
}

void UIAcademicTitle::btnCloseShow() { dismiss(); }

void UIAcademicTitle::BeforeShow() {
  StackedDialog::BeforeShow();
  GAEvent::Instance().SendFlow(GAEvent::ACETITLE_CLICK);
}

void UIAcademicTitle::AfterShow() {
  levelContent->setActive(true);
  // The whole-number division gives the row that holds the title, the reverse of the index *
  // titlesPerRow with which PageControl fills a row.
  pages->showPage(ui().returnUserTitleName(user().Brilliance) / ListItem14::titlesPerRow);
}

void UIAcademicTitle::AfterClose() {
  levelContent->setActive(false);
  StackedDialog::AfterClose();
}
