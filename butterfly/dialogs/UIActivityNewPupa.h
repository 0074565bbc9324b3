#pragma once

#include <array>

#include "butterfly/Collection.h"
#include "butterfly/dialogs/butter.h"
#include "shell/StackedDialog.h"

/// Hatches one butterfly. The record is final as soon as the button is pressed; all that follows is show.
/// The "open" clip raises, in this order, `creNewButterfly` of its `UpToUIActivityNewPupa`, `getToTarget` of
/// this dialog, and `isTimeToClose` of the relay.
class UIActivityNewPupa : public StackedDialog {
 public:
  UIActivityNewPupa() : StackedDialog("UIActivityNewPupa") {}

  Image* pupaBkg = nullptr;
  Image* pupaStakeBkg = nullptr;
  std::array<Sprite, butterflies::pupaTypes> pupaSprites;
  std::array<Sprite, butterflies::pupaTypes> pupaStakeSprites;
  Text* pupaInfo = nullptr;
  Node* btnContent = nullptr;
  Button* btnHatch = nullptr;
  Animator* pupaAni = nullptr;
  Node* bornPositon = nullptr;

  void Init(int kind);
  void btnHatchClick();
  virtual void creNewButterfly();
  void setButterData(int id, int kind, int level, const std::string& name, const std::vector<int>& merger);
  void startButterTofly();
  void getToTarget();

 protected:
  void awake() override;
  void BeforeClose() override;

 private:
  butter NewButter;
  bool canClick = false;
};
