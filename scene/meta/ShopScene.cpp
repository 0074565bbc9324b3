/*
 * Builds the shop dialog with its scrolling product list, and the dialog that shows the result of
 * a purchase. The shop makes no product rows here: it registers a builder for each kind of product
 * under a template name, and rows come from those templates. The builders share productRow for
 * picture, button and price, then set only the text fields their kind uses. The result dialog
 * works the other way round, with a hidden showcase for each outcome already built in one panel,
 * beside a title and a button common to them all.
 */
#include "meta/shop/UIShop.h"
#include "meta/shop/UIStoreItem.h"
#include "meta/shop/uIPayResult.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

using Kind = StoreItem::Kind;

// The panel is 1150 wide and the scroll view is inset by 20 at each side, so a row of 1060 has 25
// to spare left and right.
constexpr float rowWidth = 1060;
// Height of the strip at a row's top in which picture, price and words are centred. In a bundle
// row 430 high, the picture ends 184 below the top and the tray of contents starts at 196.
constexpr float headHeight = 200;

/// A card with a picture and a price at its head.
UIStoreItem& productRow(Node& parent, float height, Color color) {
  Node& node = card(parent, {.size = {rowWidth, height}}, color).node();
  auto& row = node.add<UIStoreItem>();
  // Whatever its kind, a row starts with the no_ads picture. That one is not in the shopSprite
  // list, which covers bundles, bees and coins.
  row.res =
      &picture(node, goodsSprite("no_ads"), {"picture", {112, -headHeight / 2}, {168, 168}, anchor::topLeft});
  row.btnBuy = &button(node, "", {"buy", {-180, -headHeight / 2 + 4}, {310, 124}, anchor::topRight});
  // The price is the buy button's own caption, which is why the button is made with an empty one.
  row.uiPrice = &captionOf(*row.btnBuy);
  return row;
}

// `y` counts from the middle of the head, while the anchor is the row's top left corner: 40
// becomes 40 - 100 = -60. The text starts at 222, just past the picture, which ends at 196. The
// caller's alignment is overridden.
Text& rowText(UIStoreItem& row, float y, TextStyle style) {
  style.align = Align::Left;
  return heading(row.node(), "", {{}, {222, y - headHeight / 2}, {480, 80}, anchor::topLeft, anchor::left},
                 style);
}

Node& bundleRow(Node& parent) {
  UIStoreItem& row = productRow(parent, 430, palette::sand);
  row.Title = &rowText(row, 0, {.size = 62, .color = palette::brown});
  Node& tray =
      card(row.node(), {"contents", {0, 130}, {rowWidth - 52, 208}, anchor::bottom}, palette::cream).node();
  row.ptoductText = bundleCells(tray, {196, 176});
  return row.node();
}

Node& beeRow(Node& parent) {
  UIStoreItem& row = productRow(parent, headHeight, palette::lilac);
  row.Title = &rowText(row, 40, {.size = 44, .color = palette::muted});
  row.uiNum = &rowText(row, -28, {.size = 70});
  return row.node();
}

// Serves both coins and the no-ads product. It sets no Title, so code that fills rows cannot count
// on one for every kind.
Node& plainRow(Node& parent) {
  UIStoreItem& row = productRow(parent, headHeight, palette::lilac);
  row.uiNum = &rowText(row, 0, {.size = 70});
  return row.node();
}

/// What one kind of product looks like once it is paid for.
struct Showcase {
  // The whole sheet, amount or remark included; this is what gets shown and hidden.
  Node& node;
  // Only the picture's holder. The animations scale this node, so the words beside it keep their
  // size.
  Node& goods;
};

Showcase showcase(Node& panel, std::string name, std::string_view goods, float y, float size) {
  Node& node = hidden(sheet(panel, std::move(name)));
  Node& holder = group(node, {.name = "goods", .at = {0, y}});
  prize(holder, goodsSprite(goods), {0, 0}, size);
  return {node, holder};
}

Text& largeAmount(Node& parent) {
  return heading(parent, "", {.name = "amount", .at = {0, -200}, .size = {800, 130}}, {.size = 116});
}

// The picture pops in as the initial state. "Collect" then dips it to 0.86, swells it to 1.14 and
// settles at 1 after 0.8 seconds; starting and ending at 1 avoids a jump.
Animator& collectAnimator(const Showcase& shown) {
  auto& animator = shown.node.add<Animator>();
  animator.state("Arrive", popIn(shown.goods, 0.45f)).initial();
  animator.triggered("Collect",
                     Clip{}.scale(shown.goods, {{0, 1}, {0.25f, 0.86f}, {0.45f, 1.14f}, {0.8f, 1}}));
  return animator;
}

}  // namespace

void buildShop(const Stage& stage, UIControl& control) {
  auto [shop, panel, title] =
      dialog<UIShop>(stage.layer(Layer::Shop), {.name = "shopDialog", .title = "SHOP", .size = {1150, 0}});
  // Stretches the panel between the layer's lower and upper edges, which is why the dialog was
  // given a height of 0. The offsets count from these anchors: they keep the width at 1150, leave
  // room for the banner below and 330 above.
  panel.anchorMin.y = 0;
  panel.anchorMax.y = 1;
  panel.setOffsets({-575, bannerHeight + 70}, {575, -330});

  shop.scrollRect = &scrollView(panel, {.name = "products"});
  shop.scrollRect->node().stretch();
  shop.scrollRect->node().setOffsets({20, 36}, {-20, -112});
  shop.uiScrollContent = shop.scrollRect->content;
  // Rows differ in height, 430 for a bundle and 200 for the others, so the content takes its
  // height from the rows it holds.
  shop.uiScrollContent->add<LayoutGroup>(LayoutGroup::Options{
      .columns = 1, .spacing = {0, 28}, .padding = {.top = 8, .bottom = 12}, .fitHeight = true});
  shop.btnClose = &closeButton(panel);

  // The position in this list matters to anything that picks by index: bundles take 0 to 3, bees 4
  // to 6, coins 7 and 8. A name put in the middle shifts all that follow.
  for (const char* name :
       {"bundle_0", "bundle_1", "bundle_2", "bundle_3", "bees_0", "bees_1", "bees_2", "coins_0", "coins_1"})
    shop.shopSprite.push_back(goodsSprite(name));
  // The builders must keep one signature, or the pairs would differ in type and could not form a
  // single list.
  for (const auto& [kind, build] : {std::pair{Kind::Bundle, &bundleRow}, std::pair{Kind::Bees, &beeRow},
                                    std::pair{Kind::Coins, &plainRow}, std::pair{Kind::NoAds, &plainRow}})
    world().templates.add(std::string{UIStoreItem::templateOf(kind)}, build);
  control.uIShop = &shop;
}

void buildPayResult(const Stage& stage, UIControl& control) {
  auto [result, panel, ribbonText] = dialog<uIPayResult>(
      stage.layer(Layer::Purchase),
      {.name = "payResult", .title = "THANK YOU!", .size = {1100, 1240}, .color = palette::orange});

  // The Showcase is a local value, but the addresses stored below are those of the scene's nodes
  // and stay valid after it is gone.
  const Showcase coins = showcase(panel, "coinPack", "coins_1", 120, 420);
  result.CoinObj = &coins.node;
  result.PackCoinPos = &coins.goods;
  result.CoinAni = &collectAnimator(coins);
  result.coninCoinText = &largeAmount(coins.node);

  const Showcase bundle = showcase(panel, "bundle", "bundle_1", 160, 390);
  result.ProductObj = &bundle.node;
  result.BundleCoinPos = &bundle.goods;
  result.BundleAni = &collectAnimator(bundle);
  Node& tray = card(bundle.node, {.at = {0, -200}, .size = {1010, 230}}, palette::sand).node();
  result.bundleTexts = bundleCells(tray, {194, 184});

  // Bees, no-ads and unknown products get no animator, so there is none to trigger when they are
  // collected.
  result.BeeObj = &showcase(panel, "beePack", "bees_1", 120, 420).node;
  result.BeeText = &largeAmount(*result.BeeObj);

  const Place remark{.at = {0, -210}, .size = {900, 150}};
  result.AdsObj = &showcase(panel, "noAds", "no_ads", 120, 400).node;
  paragraph(*result.AdsObj, "No more banners, and no more ads between levels.", remark);
  result.unknownObj = &showcase(panel, "unknown", "box_0", 120, 400).node;
  paragraph(*result.unknownObj, "This version of the game does not know that product.", remark);

  result.Title = &heading(panel, "", {.name = "product", .at = {0, 450}, .size = {940, 100}});
  result.btnCalm = &button(panel, "COLLECT", {.at = {0, -470}});
  confetti(result.node(), {.at = {0, 500}, .size = {600, 100}});
  control.uIPayResult = &result;
}
