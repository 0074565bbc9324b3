#pragma once

#include "meta/shop/PiggyBank.h"
#include "shell/StackedDialog.h"

/// The piggy bank's dialog: introduces the bank, shows how full it is, and sells it while it is full.
class UIPiggyBank : public StackedDialog {
 public:
  /// Indices of `pigObjState`.
  enum Panel { Introduction, Filling, Full };

  UIPiggyBank() : StackedDialog("UIPiggyBank") {}

  std::vector<Image*> PiggyImage;
  PiggySprites pigs;
  Image* infromationPiggyImg = nullptr;
  std::vector<Node*> pigObjState;
  Button* btnBuy = nullptr;
  Button* btnClose = nullptr;
  Button* btnGotIt = nullptr;
  Text* moneyText1 = nullptr;
  Text* moneyText2 = nullptr;
  Node* textMoneyIcon = nullptr;   ///< After `moneyText2`.
  Node* textMoneyIcon2 = nullptr;  ///< After `moneyText1`.
  Text* uiTime = nullptr;
  Node* firstParticale = nullptr;
  Node* normalPaticale = nullptr;
  Image* btnColor = nullptr;
  Color canBuyColor;
  Color cantBuyColor;

  /// Opening the dialog runs `Init(false)`: for the introduction, call this afterwards.
  void Init(bool isNew);
  void refreshObj(int type);
  void btnBuyShow();
  void btnCloseShow();
  void ShowSaleTime();
  /// Also ends a sale that has lapsed.
  std::string GetTimeSaleText();
  /// 259200 gives "72:00:00".
  static std::string FormatTime2(int totalSeconds);

 protected:
  void start() override;
  void update() override;
  void BeforeShow() override;
  void BeforeClose() override;

 private:
  void showMoney();

  bool stopTime = true;
  bool canBuyClick = false;
  int saleLastTime = 0;  ///< The second in which the countdown was last shown.
};
