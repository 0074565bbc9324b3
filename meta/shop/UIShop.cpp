/*
 * Builds the shop's rows from the catalogue and decides what follows when it closes. `start`
 * creates the rows once, while the Show and Close hooks run at each opening and switch scrolling
 * on only while the dialog is fully open. The purchase result dialog reaches in to clear
 * `needShowADS` and to call `checkAds`.
 */
#include "meta/shop/UIShop.h"

#include "foundation/GameUser.h"
#include "meta/mail/MailedAdRemoval.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/UIStoreItem.h"
#include "meta/videos/UIFreeCoins.h"
#include "sdk/ads/AdSdk.h"
#include "shell/UIControl.h"

void UIShop::start() {
  btnClose->onClick.add([this] { btnCloseShow(); });
  for (const StoreItem& item : IAPManager::storeData())
    if (!UIStoreItem::templateOf(item.kind).empty())
      uiItems.push_back(&UIStoreItem::Create(*uiScrollContent, item));
  // Must follow the loop, since it hides the ad removal's row. A call before the shop first opens
  // finds no rows, and this one makes up for it.
  checkAds();
}

void UIShop::checkAds() {
  if (!holds(DataOrder::Instance().GetUserProducts(), IAPManager::Remove_Ads)) return;
  for (UIStoreItem* row : uiItems)
    if (row->data->kind == StoreItem::Kind::NoAds) row->setActive(false);
  user().removeAD = true;
  mailedAdRemoval::set(false);
  VelmoraSDK::AdSdk::Instance().HideBanner();
  GameUser::Save();
}

void UIShop::btnCloseShow() { dismiss(); }

void UIShop::BeforeShow() {
  scrollRect->setEnabled(false);
  needShowADS = true;
  StackedDialog::BeforeShow();
  GameUser::SendAppsflyerStore();
}

void UIShop::AfterShow() { scrollRect->setEnabled(true); }

void UIShop::BeforeClose() { scrollRect->setEnabled(false); }

void UIShop::AfterClose() {
  StackedDialog::AfterClose();
  uiScrollContent->anchoredPosition = {0, 0};
  if (!user().canWatchVideo() || !VelmoraSDK::AdSdk::Instance().IsVideoReady() || !needShowADS) return;
  afterCloseCallback = [this] {
    ui().uIFreeCoins->Show();
    // Without this, a later close that returns early above would leave the old offer in place. It
    // comes last because it destroys the running lambda.
    afterCloseCallback = {};
  };
}
