/*
 * Runs the bar with the coin and bee counters, the shop button and the ad guide. The coin label
 * may lag behind the user's balance while coins fly: the animated updates start from the number it
 * shows, and UpdateMoney brings it to GameMoney. The guide enters its name on the UIStack shared
 * with the dialogs, and the shop button reads that stack to decide whether it may act.
 */
#include "shell/UITop.h"

#include <cmath>

#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/UIShop.h"
#include "quote/UIQuoteGame.h"
#include "shell/UIControl.h"

namespace {

constexpr std::string_view adsGuideName = "AdsGuide";

int numberIn(const Text& label) { return engine::parseInt(label.text).value_or(0); }

bool sameColor(Color a, Color b) {
  const auto square = [](float x) { return x * x; };
  // This is the squared distance, alpha included: a step of 1/255 in one channel gives about
  // 1.5e-5 and so counts as different.
  return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < 1e-10f;
}

}  // namespace

void UITop::start() {
  btnShop->onClick.add([this] { btnShopClick(); });
  adsGuideCloseBtn->onClick.add([this] { AdsGuideClose(); });
}

void UITop::UpdateMoney() {
  checkbkgLength();
  moneyText->text = std::to_string(user().GameMoney);
}

// With 15 coins owned, a label of 10 goes to 11, and one already at 15 stays there.
void UITop::UpdateSpecialCoinMoney() {
  checkbkgLength();
  // The counter may have been brought up to date while the coin was in the air.
  moneyText->text = std::to_string(std::min(numberIn(*moneyText), user().GameMoney - 1) + 1);
}

void UITop::checkbkgLength() { fitCoinBarTo(std::to_string(user().GameMoney)); }

void UITop::fitCoinBarTo(const std::string& number) {
  // Each character adds 34 to a base of 206, so "1250" gives a width of 342.
  CoinBar->sizeDelta = {static_cast<float>(number.size()) * 34 + 206, 120};
}

void UITop::starGrowCoin(float times) {
  startRoutine(CoinVoice());
  playSound(GameMusic::UI_COIN_SINGLE);
  // Both ends are fixed at the start. The lerp runs in double because float cannot hold every
  // whole number above 16,777,216. InCubic starts slowly: halfway from 100 to 200 the label reads
  // 112.
  const auto show = [this, from = numberIn(*moneyText), to = user().GameMoney](float t) {
    fitCoinBarTo(moneyText->text);
    moneyText->text =
        std::to_string(static_cast<int>(std::floor(std::lerp(double(from), double(to), double{t}))));
  };
  // UpdateMoney picks up a balance that changed during the tween.
  tween::value(*this, 0, 1, times, show).ease(Ease::InCubic).onComplete([this] { UpdateMoney(); });
}

Routine UITop::CoinVoice() {
  for (int i = 0; i < 10; ++i) {
    playSound(GameMusic::UI_COIN_SINGLE);
    co_await seconds(0.02f);
  }
}

Routine UITop::UpdateResourcesMoney() {
  constexpr int frames = 60;
  const int shown = numberIn(*moneyText);
  for (int i = 0; i < frames; ++i) {
    moneyText->text = std::to_string(shown + user().GameWaitAddMOneyPool / frames);
    co_await endOfFrame();
    playSound(GameMusic::UI_COIN);
  }
  UpdateMoney();
}

void UITop::refreshColor(Color color) {
  const auto shop = std::ranges::find_if(shopColor, [color](Color other) { return sameColor(color, other); });
  // The icon has the same place in shopIcon as the colour in shopColor; a colour not listed leaves
  // the icon alone.
  if (shop != shopColor.end()) ImageShop->sprite = shopIcon.at(shop - shopColor.begin());
  for (Image* background : uitopBKG) {
    // A change that is still under way would otherwise end on its own colour.
    tween::kill(*background);
    if (sameColor(background->color, color)) return;
    tween::color(*background, color, 0.28f).ease(Ease::OutCubic);
    if (shop != shopColor.end()) return;
  }
}

void UITop::btnShopClick() {
  UIControl& root = ui();
  for (const auto* busy : {"UIShop", "UIFreeCoins", "UIGiftVideoCoin"})
    if (root.UIStack.isTop(busy)) return;
  // The bar lies over these, at least while their coins fly, and the shop would open behind them. A result
  // announced at the start lies under the home screen's name.
  for (const auto* waiting : {"uIPayResult", "UIGiftNewhand", "UIFBLogin"})
    if (root.UIStack.contains(waiting)) return;

  playSound(GameMusic::BTN_CLICK);
  root.uIShop->Show();
  root.uIShop->situation = "ShopFreeCoin1";
  root.uIShop->gameMode = !root.uIGame->activeSelf() && root.uiQuoteGame->activeSelf() ? "QUOTE" : "WORD";
  if (adsGuide->activeSelf()) AdsGuideClose();
}

void UITop::CheckAdsGuideShow() {
  // Reading the flag also clears it, so one request shows the guide once.
  if (!std::exchange(isAdsGuideShow, false)) return;
  adsGuide->setActive(true);
  // While this name is on top, pressBack finds no action for it and does nothing; AdsGuideClose
  // has to take it off again.
  ui().UIStack.push(adsGuideName);
}

void UITop::AdsGuideClose() {
  playSound(GameMusic::BTN_CLICK);
  adsGuide->setActive(false);
  ui().UIStack.remove(adsGuideName);
}

void UITop::updateBeeText() { BeeText->text = std::to_string(user().promotebEE); }

// Lowers only the number on display; updateBeeText sets it from the user's count again.
void UITop::CreaseBee() { BeeText->text = std::to_string(numberIn(*BeeText) - 1); }

void UITop::ani_Bee_Bubble() {
  CreaseBee();
  BeeAni->setTrigger("Bubble");
}

void UITop::InitBee() {
  for (Node* bee : beeMoveObj) {
    bee->setLocalPosition(Vec3{0});
    bee->setActive(true);
    bee->rotation = Vec3{0};
    // The bees are active but have no size, so they stay unseen until they are scaled up.
    bee->setScale(0);
  }
}

void UITop::closeBee() {
  for (Node* bee : beeMoveObj) {
    bee->setLocalPosition(Vec3{0});
    bee->setActive(false);
  }
}
