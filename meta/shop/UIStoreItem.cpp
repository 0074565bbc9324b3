/*
 * Creates and fills the rows of the shop. The product's kind selects the template and thereby
 * which widgets exist, so `SetData` must touch just those that the kind's row has. A tap
 * broadcasts a purchase request with the store id and changes nothing in the row.
 */
#include "meta/shop/UIStoreItem.h"

#include "meta/Amount.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/UIShop.h"
#include "shell/UIControl.h"

namespace {

using Kind = StoreItem::Kind;

/// The pictures are in the catalogue's order, without one for the ad removal.
const Sprite& pictureOf(const StoreItem& item) {
  std::size_t index = 0;
  for (const StoreItem& earlier : IAPManager::storeData()) {
    if (earlier.storeId == item.storeId) break;
    // If the ad removal stood fifth, the sixth product would take picture 4, since the fifth adds
    // nothing to the index.
    if (earlier.kind != Kind::NoAds) ++index;
  }
  return ui().uIShop->shopSprite.at(index);
}

}  // namespace

std::string_view UIStoreItem::templateOf(Kind kind) {
  switch (kind) {
    case Kind::Bundle: return "ItemShopProduct";
    case Kind::Bees: return "ItemShopBees";
    case Kind::Coins: return "ItemShopCoins";
    case Kind::NoAds: return "ItemShopAds";
    case Kind::PiggyBank: break;
  }
  return {};
}

UIStoreItem& UIStoreItem::Create(Node& parent, const StoreItem& item) {
  // The kind must have a template, which `UIShop` checks before calling, and the template must
  // carry this component.
  UIStoreItem& row = *world().templates.copyInto(templateOf(item.kind), parent)->get<UIStoreItem>();
  row.node().name = item.storeId;
  row.SetData(item);
  row.btnBuy->onClick.add([&row] { row.OnBuyClick(); });
  return row;
}

void UIStoreItem::SetData(const StoreItem& item) {
  // Keeps the address and not a copy, so the item must outlive the row; the shop passes entries of
  // the catalogue itself.
  data = &item;
  uiPrice->text = fmt::format("$ {}", item.price);
  if (Title) Title->text = engine::toUpper(item.title);
  if (item.kind != Kind::NoAds) res->sprite = pictureOf(item);

  if (item.kind == Kind::Bundle) showAmounts(ptoductText, item.bundleContents());
  else if (item.kind == Kind::NoAds) uiNum->text = item.title;
  else uiNum->text = amountText(item.kind == Kind::Bees ? item.bees() : item.coinValue);
}

void UIStoreItem::OnBuyClick() {
  world().messenger.broadcast<std::string>(EventDefine::PURCHASE_REQUEST, data->storeId);
}
