#pragma once

#include "shell/StackedDialog.h"

class UIStoreItem;

/// The shop: one row for each product. Closing it without a purchase offers free coins for a video.
class UIShop : public StackedDialog {
 public:
  UIShop() : StackedDialog("UIShop") {}

  Button* btnClose = nullptr;
  Node* uiScrollContent = nullptr;
  ScrollView* scrollRect = nullptr;
  std::vector<UIStoreItem*> uiItems;  ///< Empty until the shop first opens.
  /// The four bundles, the three bee packs and the two coin packs.
  std::vector<Sprite> shopSprite;
  bool needShowADS = true;
  std::string situation;  ///< Why it was opened, for the analytics of the video.
  std::string gameMode;

  /// Makes the player free of ads if the order log holds a collected ad removal.
  void checkAds();
  void btnCloseShow();
  void ShowReasonMode(std::string mode) { gameMode = std::move(mode); }
  void ShowUIReason(std::string reason) { situation = std::move(reason); }
  void setNotAds() { needShowADS = false; }

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;
  void AfterClose() override;
};
