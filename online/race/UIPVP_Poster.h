/*
 * Declares a dialog whose countdown is written once before it shows and again on every update, so
 * the time left keeps running while it is open.
 */
#pragma once

#include "shell/StackedDialog.h"

/// Invites the player to the race that is on.
class UIPVP_Poster : public StackedDialog {
 public:
  UIPVP_Poster() : StackedDialog("UIPVP_Poster") {}

  Text* Time_CountDown_Text = nullptr;
  Button* Close_Btn = nullptr;
  Button* Go_Btn = nullptr;

  void Close_Btn_Click();
  void Go_Btn_Click();
  void SetTimeCountDown();

 protected:
  void awake() override;
  void update() override { SetTimeCountDown(); }
  void BeforeShow() override;
  void AfterShow() override;
  void AfterClose() override;
};
