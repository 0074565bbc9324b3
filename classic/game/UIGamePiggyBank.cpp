/*
 * Shows the piggy bank on the victory panel and flies coins into it, or off it when there is no
 * room. starCollectPig resets the coins and starts one chain of tweens for each; every chain ends
 * in piggyCoinDone, where the last coin resumes the victory animation and starts the bar. The
 * direction and the start of the count come from pigMoneyShown, the amount on display, so the
 * animation goes on from what the player sees.
 */
#include <algorithm>

#include "classic/game/UIGame.h"
#include "foundation/Belizer.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "foundation/Utils.h"
#include "meta/shop/UIPiggyBank.h"
#include "shell/UIControl.h"

namespace {

constexpr float fixedStep = 0.02f;
// Coin 10 starts after 0.8 seconds, and with a flight of 0.4 it reaches the pig at 1.2.
constexpr float coinGap = 4 * fixedStep;
constexpr float coinFlight = 0.4f;
/// The pig gulps for the coins before this one, and settles with it.
constexpr int settlingCoin = 7;

Tween flyAlong(Node& coin, Vec3 from, const UIGame::CoinPath& path, int points, float duration) {
  return tween::path(coin,
                     Belizer::GetBeizerList(from, path.control->position(), path.end->position(), points),
                     duration)
      .ease(Ease::Linear);
}

}  // namespace

void UIGame::updatePiggyBankText() {
  const std::optional<int> coins = user().piggyBankShown();
  showPigMoney(coins, piggyBankLabel(coins));
  PiggyCoinObj->setActive(coins.has_value());
  piggyImage->sprite = pigs.pick(!coins);
}

void UIGame::showPigMoney(std::optional<int> coins, std::string text) {
  pigMoneyShown = coins;
  PigMoney->text = std::move(text);
}

void UIGame::refreshPiggyBank() {
  PigAni->setTrigger("pigNormal");
  updatePiggyBankText();
}

void UIGame::checkPigBank() {
  if (!user().isFirstShowPiggyBank(nowlevel)) return;
  // The victory animation stands still while the piggy bank's dialog is open; aniPlay in the
  // callback takes it up again.
  uigameAni->speed = 0;
  UIPiggyBank& bank = *ui().uIPiggyBank;
  bank.Show();
  bank.Init(true);
  bank.afterCloseCallback = [this, &bank] {
    piggyObj->setActive(true);
    aniPlay();
    // Stays last, because replacing the callback can destroy the captures that the lines above
    // use.
    bank.afterCloseCallback = {};
  };
}

// The reset must come first, since the flights read each coin's current position as their start.
void UIGame::starCollectPig() {
  PigGoldInit();
  CreGoldMove();
}

void UIGame::CreGoldMove() {
  // With a maximum of 100, a display of 99 lets the coins in, while 100 or no number sends them
  // off. The amount is handed on by value because the count-up changes pigMoneyShown while coins
  // are still in the air.
  const bool intoThePig = pigMoneyShown && *pigMoneyShown < user().piggyBankMaxValue;
  for (int index = 0; index < std::ssize(PigGold); ++index) {
    if (intoThePig) dropCoinIntoPig(index, *pigMoneyShown);
    else bounceCoinOffPig(index);
  }
}

// Undoes the movement, scaling and fading of an earlier run.
void UIGame::PigGoldInit() {
  PigCoinContent->setActive(true);
  for (Image* coin : PigGold) {
    coin->setActive(true);
    coin->color = Color::white();
    coin->node().anchoredPosition = Vec2{0};
    coin->node().setScale(1);
  }
}

void UIGame::dropCoinIntoPig(int index, int shownAmount) {
  Node& coin = PigGold[index]->node();
  const float delay = coinGap * static_cast<float>(index);
  tween::scale(coin, 0.55f, coinFlight).delay(delay);
  flyAlong(coin, coin.position(), pathIntoPig, 20, coinFlight).delay(delay).onComplete([=, this] {
    PigIsEnd2(index, shownAmount);
  });
}

void UIGame::bounceCoinOffPig(int index) {
  Image& image = *PigGold[index];
  Node& coin = image.node();
  const bool odd = index % 2 == 1;
  tween::sequence(*this)
      .wait(coinGap * static_cast<float>(index))
      .append(flyAlong(coin, coin.position(), pathIntoPig, 20, coinFlight))
      .join(tween::scale(coin, 0.55f, coinGap))
      .call([this] { PigShowck(); })
      .append(flyAlong(coin, pathIntoPig.end->position(), pathsOffPig[odd ? 1 : 0], 10, 0.3f))
      .join(tween::scale(coin, odd ? 0.72f : 0.6f, coinGap))
      .append(tween::fade(image, 0.5f, fixedStep))
      .append(tween::fade(image, 0, coinGap))
      .onComplete([this, index] { PigIsEnd(index); });
}

void UIGame::PigIsEnd2(int index, int shownAmount) {
  PigGold[index]->setActive(false);
  // The first coin starts the count for all of them. It lands at 0.4 seconds and the count takes
  // 0.8, so the number is complete as the last coin lands.
  if (index == 0) countUpPiggy(shownAmount);
  if (index < settlingCoin) PigShowck();
  piggyCoinDone(index, "pigFull");
}

void UIGame::PigIsEnd(int index) {
  if (index + 1 == std::ssize(PigGold)) updatePiggyBankText();
  piggyCoinDone(index, "pigHalt");
}

void UIGame::PigShowck() { PigAni->setTrigger("pigBig"); }

void UIGame::countUpPiggy(int from) {
  const auto show = [this](float amount) {
    const int coins = static_cast<int>(amount);
    const std::string digits = std::to_string(coins);
    // Pads on the left to seven characters, but with at least three spaces: 480 gets four and
    // 12345 gets three. Going through showPigMoney keeps pigMoneyShown in step with the text.
    showPigMoney(coins, std::string(std::max(7 - std::ssize(digits), std::ptrdiff_t{3}), ' ') + digits);
  };
  tween::value(*this, static_cast<float>(from), static_cast<float>(user().piggyBankMoney), 0.8f, show)
      .onComplete([this] { updatePiggyBankText(); });
}

// Relies on the coins finishing in index order, which holds because they start one gap apart and
// take equally long. Only the coin with the highest index gets past the early return.
void UIGame::piggyCoinDone(int index, const char* triggerWhenFull) {
  playSound(GameMusic::WORD_PiggyCoin);
  if (index == settlingCoin) PigAni->setTrigger(user().CheckBankIsFull() ? triggerWhenFull : "pigNormal");
  if (index + 1 < std::ssize(PigGold)) return;
  PigCoinContent->setActive(false);
  aniPlay();
  startRoutine(getBar());
}
