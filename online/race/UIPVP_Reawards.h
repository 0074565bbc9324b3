#pragma once

#include <vector>

#include "shell/StackedDialog.h"

/// Hands out what the player has won in races and not yet collected.
class UIPVP_Reawards : public StackedDialog {
 public:
  UIPVP_Reawards() : StackedDialog("UIPVP_Reawards") {}

  // The box and the bundle that comes out of it, for the first five places.
  Node* boxObj = nullptr;
  Image* giftBoxImg = nullptr;
  Image* giftLidImg = nullptr;
  std::vector<Sprite> giftBoxSprites;
  std::vector<Sprite> giftLidSprites;
  Node* bundleCoinImg = nullptr;
  Text* bundleCoinText = nullptr;
  Node* rocketObj = nullptr;
  Node* hammerObj = nullptr;
  Node* hintObj = nullptr;
  Node* beeObj = nullptr;
  Text* rocketText = nullptr;
  Text* hammerText = nullptr;
  Text* hintText = nullptr;
  Text* beeText = nullptr;

  // Coins alone, for the others. "CoinOpen" shows them.
  Node* coinObj = nullptr;
  Node* coinImg = nullptr;
  Text* coinText = nullptr;

  Button* CollectBtn = nullptr;

  void Init();
  /// Comes with each shake of the box, which opens at the second.
  void LoopEvent();
  void CollectGift();

 protected:
  void awake() override;
  void BeforeShow() override;

 private:
  int loopTime = 0;
};
