#pragma once

#include "meta/gifts/UIDiailyItem.h"
#include "shell/StackedDialog.h"

/// A calendar of 28 daily gifts, the last day first. No flow opens it.
class UIDailyGift : public StackedDialog {
 public:
  UIDailyGift() : StackedDialog("UIDailyRewards") {}

  std::vector<UIDiailyItem::Day> days;
  Template<UIDiailyItem> dailyItem;
  Node* ItemConten = nullptr;
  std::vector<UIDiailyItem*> uIDiailyItems;

 protected:
  void update() override;
  void AfterShow() override;

 private:
  bool isInit = false;
};
