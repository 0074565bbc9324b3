#pragma once

#include "shell/StackedDialog.h"

/// Announces the running event on the home screen. Its "Close" clip ends in `isShowGame`.
class UIActivity1_Poster : public StackedDialog {
 public:
  UIActivity1_Poster() : StackedDialog("uIActivity1_Poster") {}

  Button* btnSatr = nullptr;
  Button* btnBack = nullptr;
  Text* timeText = nullptr;
  engine::DateTime EndDay;

  void setTime(const engine::DateTime& date) { EndDay = date; }
  void btnStarClick();
  void btnBackClick();
  /// Starts the player's level, if it was the play button that closed the poster.
  void isShowGame();

 protected:
  void awake() override;
  void lateUpdate() override;
  void BeforeShow() override;
  void AfterClose() override;

 private:
  bool isshow = false;
};
