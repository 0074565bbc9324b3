#pragma once

#include <vector>

#include "foundation/UIDialog.h"

/// The top bar: the coin counter with the shop button, the bee counter and the ads guide. It shows what the
/// player record holds and never changes it.
class UITop : public VelmoraGame::UIDialog {
 public:
  /// Places among the main canvas's children.
  static constexpr int tutorialPlace = 3;
  static constexpr int normalPlace = 7;
  static constexpr int racePlace = 8;
  static constexpr int aboveDialogs = 20;
  static constexpr int abovePayResult = 30;
  /// Indices of `shopColor`.
  static constexpr int homeColor = 0;
  static constexpr int quoteColor = 1;

  Button* btnShop = nullptr;
  Text* moneyText = nullptr;
  Image* ImageShop = nullptr;  ///< The coin at the counter's left end.
  std::vector<Image*> uitopBKG;
  Node* CoinBar = nullptr;
  Animator* topAni = nullptr;
  std::vector<Sprite> shopIcon;
  std::vector<Color> shopColor;

  Node* Bee = nullptr;
  Text* BeeText = nullptr;
  std::vector<Node*> beeMoveObj;
  Animator* BeeAni = nullptr;

  Node* adsGuide = nullptr;
  Button* adsGuideCloseBtn = nullptr;
  bool isAdsGuideShow = false;  ///< Arms `CheckAdsGuideShow`.

  void UpdateMoney();
  /// Shows one coin more than it does now.
  void UpdateSpecialCoinMoney();
  void checkbkgLength();
  /// Counts from the number shown up to the player's coins.
  void starGrowCoin(float times = 0.4f);
  void CollectCoinShock() { topAni->setTrigger("scroll"); }
  void starResoyrcesMoney() { startRoutine(UpdateResourcesMoney()); }

  void showAni() { topAni->setTrigger("show"); }
  void hideAni() { topAni->setTrigger("close"); }
  /// Shows the bar, up to date, and slides it in; and the reverse.
  void comeBack() {
    Show();
    UpdateMoney();
    showAni();
  }
  void goAway() {
    Close();
    hideAni();
  }
  void topTodown(int index = aboveDialogs) { node().setSiblingIndex(index); }
  void topTotop(int index = normalPlace) { node().setSiblingIndex(index); }
  void refreshColor(Color color);

  void btnShopClick();
  void CheckAdsGuideShow();

  void updateBeeText();
  void UpdateBee() { updateBeeText(); }
  /// Shows one bee fewer than it does now.
  void CreaseBee();
  void ani_Bee_In() { BeeAni->setTrigger("In"); }
  void ani_Bee_Out() { BeeAni->setTrigger("Out"); }
  void ani_Bee_Bubble();
  void InitBee();
  void closeBee();

 protected:
  void start() override;

 private:
  void AdsGuideClose();
  void fitCoinBarTo(const std::string& number);
  Routine CoinVoice();
  Routine UpdateResourcesMoney();
};
