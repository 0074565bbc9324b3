/*
 * Runs the piggy bank's dialog. `Init` reads the player record and chooses between the
 * introduction, filling and full panels; while the bank is full, `update` drives a countdown that
 * empties the bank and closes the dialog once the sale has lapsed. Buying sends a purchase request
 * through the messenger, and the coins are granted elsewhere.
 */
#include "meta/shop/UIPiggyBank.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/Utils.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PurchaseReports.h"

namespace {

void placeAfter(Node& icon, const Text& number) {
  // Each further character moves the icon by half a digit, as for a centred text that grows on
  // both sides. "500/1000" has 8 characters, so its icon goes to 8 * 20 + 70 = 230.
  constexpr float halfADigit = 20;
  constexpr float gap = 70;
  icon.anchoredPosition = {halfADigit * static_cast<float>(number.text.size()) + gap, 0};
}

}  // namespace

void UIPiggyBank::start() {
  btnBuy->onClick.add([this] { btnBuyShow(); });
  for (Button* closes : {btnClose, btnGotIt}) closes->onClick.add([this] { btnCloseShow(); });
}

void UIPiggyBank::update() {
  if (!stopTime) ShowSaleTime();
}

void UIPiggyBank::BeforeShow() {
  StackedDialog::BeforeShow();
  Init(false);
  infromationPiggyImg->sprite = pigs.pick(false);
}

void UIPiggyBank::BeforeClose() {
  // From here `update` leaves the sale alone until `Init` finds a full bank again.
  stopTime = true;
  firstParticale->setActive(false);
  normalPaticale->setActive(false);
}

void UIPiggyBank::Init(bool isNew) {
  const bool full = user().piggyBankMoney >= user().piggyBankMaxValue;
  showMoney();
  for (Image* pig : PiggyImage) pig->sprite = pigs.pick(full);
  canBuyClick = full;
  stopTime = !full;
  // A start in the past differs from the current second, so the next `update` shows the countdown,
  // or ends a lapsed sale, without waiting for the second to change.
  saleLastTime = std::min(user().StarPigCountTime, Utils::GetTimeStamp());
  uiTime->text = FormatTime2(full ? piggySaleSecondsLeft() : 0);
  refreshObj(isNew ? Introduction : full ? Full : Filling);
  btnColor->color = full || isNew ? canBuyColor : cantBuyColor;
  firstParticale->setActive(isNew);
  normalPaticale->setActive(!isNew);
}

void UIPiggyBank::showMoney() {
  moneyText1->text = fmt::format("{}/{}", user().piggyBankMoney, user().piggyBankMaxValue);
  moneyText2->text = std::to_string(user().piggyBankMaxValue);
  // The length of the capacity decides for both icons: below 100 they stay where they are.
  if (moneyText2->text.size() <= 2) return;
  placeAfter(*textMoneyIcon, *moneyText2);
  placeAfter(*textMoneyIcon2, *moneyText1);
}

void UIPiggyBank::refreshObj(int type) {
  // The position in `pigObjState` is compared with the type, so a type outside the enum hides all
  // the panels and leaves the buttons as they were.
  for (int panel = 0; Node * shown : pigObjState) shown->setActive(panel++ == type);
  if (type < Introduction || type > Full) return;
  if (type == Introduction) GameUser::SendAppsflyerBank();
  btnGotIt->setActive(type == Introduction);
  btnBuy->setActive(type != Introduction);
}

void UIPiggyBank::ShowSaleTime() {
  const int now = Utils::GetTimeStamp();
  // Once a second, and at once after the clock was put back.
  if (now == saleLastTime) return;
  saleLastTime = now;
  uiTime->text = GetTimeSaleText();
}

std::string UIPiggyBank::GetTimeSaleText() {
  // Read before the reset below, so that the text still belongs to the sale that has just ended.
  // While a payment holds the sale open, this stays at 0.
  const int secondsLeft = piggySaleSecondsLeft();
  if (piggySaleLapsed()) {
    user().resetPiggyBank();
    refreshPiggyWidgets();
    btnCloseShow();
  }
  return FormatTime2(secondsLeft);
}

std::string UIPiggyBank::FormatTime2(int totalSeconds) { return engine::asHoursMinutesSeconds(totalSeconds); }

void UIPiggyBank::btnBuyShow() {
  // The buy button stays active while the bank is filling, so this check is what makes a tap do
  // nothing then.
  if (!canBuyClick) return;
  playSound(GameMusic::BTN_CLICK);
  // The same coins must not be sold twice.
  if (const OrderObject* order = DataOrder::Instance().uncollected(IAPManager::Piggy_Bank))
    return world().messenger.broadcast<std::string>(EventDefine::PURCHASE_SUCCESS, order->orderId);

  GameUser::SendAppsflyerItem();
  reportPurchasePlace();
  world().messenger.broadcast<std::string>(EventDefine::PURCHASE_REQUEST, IAPManager::Piggy_Bank);
}

void UIPiggyBank::btnCloseShow() { dismiss(); }
