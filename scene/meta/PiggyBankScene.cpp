/*
 * Builds the piggy bank dialog with three faces in one place: introduction, filling and full. They
 * are kept in pigObjState so that one can be shown at a time, above an offer with two buttons that
 * also share a spot. bank.pigs has to be set before the faces are built, as they take their
 * pictures from it.
 */
#include "meta/shop/IAPManager.h"
#include "meta/shop/UIPiggyBank.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 pigAt{0, 330};
constexpr float pigSize = 500;
const Place remark{.at = {0, -215}, .size = {900, 200}};

/// A number on a card, with a coin that the dialog places after it.
std::pair<Text*, Node*> moneyLine(Node& parent) {
  Node& field = card(parent, {.at = {0, -20}, .size = {700, 140}}, palette::sand).node();
  Text& number = label(field, "", {.name = "money", .at = {-50, 0}}, {.size = 72, .color = palette::brown});
  return {&number, &icon(number.node(), "coin", {.size = {92, 92}}).node()};
}

Node& introduction(UIPiggyBank& bank, Node& panel) {
  Node& node = sheet(panel, "introduction");
  bank.infromationPiggyImg = &prize(node, bank.pigs.a, pigAt, pigSize);
  std::tie(bank.moneyText2, bank.textMoneyIcon) = moneyLine(node);
  paragraph(
      node,
      "Every level you win drops bonus coins into your piggy bank. Fill it, then open it at a great price!",
      {.at = {0, -260}, .size = {920, 280}});
  return node;
}

Node& filling(UIPiggyBank& bank, Node& panel) {
  Node& node = sheet(panel, "filling");
  Image& pig = picture(node, bank.pigs.a, {.at = pigAt, .size = Vec2{pigSize}});
  repeat(pig.node(), bob(pig.node()));
  bank.PiggyImage.push_back(&pig);
  paragraph(node, "Win levels to fill your piggy bank. Once it is full, you can open it.", remark);
  return node;
}

Node& full(UIPiggyBank& bank, Node& panel) {
  Node& node = sheet(panel, "full");
  bank.PiggyImage.push_back(&prize(node, bank.pigs.aFull, pigAt, pigSize));
  paragraph(node, "Your piggy bank is full! Open it before the time runs out.", remark);
  return node;
}

void buildOffer(UIPiggyBank& bank, Node& panel) {
  const Place action{.at = {0, -560}};
  // The item must exist in the catalogue, as the result is used at once. The price is written into
  // the caption a single time, here: 4.5 reads "$ 4.5".
  const float price = IAPManager::findItem(IAPManager::Piggy_Bank)->price;
  bank.btnGotIt = &button(panel, "GOT IT", action.orElse("gotIt", {}));

  // All that goes with the sale shows and hides with its button.
  bank.btnBuy = &button(panel, fmt::format("$ {}", price), action.orElse("buy", {}));
  Image& body = *bank.btnBuy->face->find("body")->get<Image>();
  // The veil is clear when buying is possible, which leaves the button's own colour, and slate
  // when it is not.
  bank.canBuyColor = Color::white(0);
  bank.cantBuyColor = palette::slate.lighter(0.3f);
  // Two larger than the body, so it reaches 1 past each edge and no rim of the button's colour
  // shows.
  bank.btnColor =
      &shape(body.node(), bank.canBuyColor, {.name = "veil", .size = body.node().sizeDelta + 2.f});
  bank.btnColor->lip = body.lip;
  // Moves the veil behind the body's other children, so it tints the button without covering them.
  bank.btnColor->node().setSiblingIndex(0);
  // Cancels the button's offset of -560, so positions inside are measured from the panel's centre.
  // The money line therefore lands where the introduction has its own.
  Node& sale = group(bank.btnBuy->node(), {.name = "sale", .at = -action.at});
  std::tie(bank.moneyText1, bank.textMoneyIcon2) = moneyLine(sale);
  Node& clock = shape(sale, palette::lilac, {.at = {0, -385}, .size = {420, 96}}).node();
  icon(clock, "clock", {.at = {54, 0}, .size = {76, 76}, .anchor = anchor::left});
  bank.uiTime = &label(clock, "", {.name = "time", .at = {36, 0}, .size = {290, 80}}, {.size = 58});
}

}  // namespace

void buildPiggyBank(const Stage& stage, UIControl& control) {
  auto [bank, panel, title] = dialog<UIPiggyBank>(
      stage.layer(Layer::Offers),
      {.name = "piggyBank", .title = "PIGGY BANK", .size = {1080, 1420}, .color = palette::pink});
  bank.pigs = piggySprites();
  // A braced list is evaluated from left to right, so filling adds to PiggyImage before full does:
  // index 0 is the filling pig, index 1 the full one.
  bank.pigObjState = {&introduction(bank, panel), &filling(bank, panel), &full(bank, panel)};
  buildOffer(bank, panel);
  // Both effects are added after the faces, so they play in front of whichever pig is shown.
  bank.firstParticale = &confetti(panel, {.at = pigAt, .size = {400, 100}}).node();
  bank.normalPaticale = &twinkles(panel, {.at = pigAt, .size = {760, 460}}).node();
  bank.btnClose = &closeButton(panel);
  control.uIPiggyBank = &bank;
}
