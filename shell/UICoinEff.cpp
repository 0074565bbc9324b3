/*
 * Flies single pupas and coins along curved paths, and keeps the resting state that a burst starts
 * from and returns to. Pupas are a fixed set used in turn, while coins are borrowed from the
 * shared pool. A flight takes an object, places it and starts its tweens; a completion callback
 * then updates the screen and puts the object away.
 */
#include "shell/UICoinEff.h"

#include <algorithm>

#include "butterfly/Butterfly.h"
#include "butterfly/pupa.h"
#include "classic/game/UIGame.h"
#include "foundation/Belizer.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

constexpr float canvasDepth = 90;
constexpr Vec3 pupaScale{1.8f, 1.6f, 1};
constexpr Vec3 landingCoinScale{1.2f, 1.2f, 1};

Vec3 onCanvas(Vec3 point) { return {point.x, point.y, canvasDepth}; }

/// Sets out sideways, towards `bendX`, and turns to its end.
std::vector<Vec3> arc(Vec3 from, Vec3 to, float bendX) {
  return Belizer::GetBeizerList(from, {bendX, from.y, canvasDepth}, to, 20);
}

// The change of parent is what gives the coin back; hiding it alone would leave it out of the
// pool.
void returnToPool(Node& coin) {
  playSound(GameMusic::UI_COIN_SINGLE);
  coin.setParent(*ui().coinPool);
  coin.setActive(false);
}

}  // namespace

void UICoinEff::start() {
  // The layout's positions have to be read before a burst moves the coins, since Init puts them
  // back there.
  std::ranges::transform(rewardCoiin, oriPos.begin(),
                         [](Image* coin) { return coin->node().localPosition(); });
  rate = rateFor(ui().uiCanvas->node().size().y);
}

// Tall canvases get a smaller factor, down to a floor: 2300 gives (2275 - 2300) * 0.002 + 0.79 =
// 0.74, and from 2330 on it stays at 0.68.
float UICoinEff::rateFor(float canvasHeight) {
  return canvasHeight <= 2276 ? 0.78f : std::max((2275 - canvasHeight) * 0.002f + 0.79f, 0.68f);
}

void UICoinEff::Init() {
  RewardContent->setActive(false);
  RewardContent->setPosition(Vec3{0});
  for (std::size_t i = 0; i < burstCoins; ++i) {
    rewardCoiin[i]->color = Color::white(0);
    rewardCoiin[i]->node().setLocalPosition(oriPos[i]);
  }
  for (Node* effect : particale) effect->setActive(false);
  for (pupa* view : pupas) view->setActive(false);
}

void UICoinEff::openPartical() {
  for (Node* effect : particale) effect->setActive(true);
}

Node& UICoinEff::takePupa(Vec3 at, Vec3 scale, int type, bool shown) {
  // The front pupa goes to the back and is used: A, B, C becomes B, C, A, and A flies. The list
  // must not be empty.
  std::ranges::rotate(pupas, pupas.begin() + 1);
  pupa& view = *pupas.back();
  view.node().setPosition(at);
  view.setActive(shown);
  view.node().scale = scale;
  view.Init(type);
  return view.node();
}

void UICoinEff::crePupaFly(Vec3 starPos, Vec3 endPos, Vec3 scale, float times, int type) {
  Node& view = takePupa(onCanvas(starPos), scale, type, true);
  tween::scale(view, pupaScale, 1);
  tween::path(view, arc(onCanvas(starPos), endPos, endPos.x), times)
      .delay(0.12f)
      .ease(Ease::InOutSine)
      .onComplete([&view] {
        playSound(GameMusic::collectPupa);
        view.setActive(false);
        ui().uIGame->updateActivity();
      });
}

void UICoinEff::creVictoryPupaFly(Vec3 starPos, Vec3 endPos, bool isStar, float delayTimes, int type,
                                  int index, bool isEnd) {
  // Taken hidden, so that it is not seen waiting at its start during the delay.
  Node& view = takePupa(starPos, pupaScale, type, false);
  // The factor applies to the world position itself, so the landing shifts towards the origin or
  // away from it: an x of 2 becomes 1.8 for index 1, and 2.16 for 2 or 3.
  const Vec3 landing = endPos * (index == 1 ? 0.9f : index == 2 || index == 3 ? 1.08f : 1);
  tween::path(view, arc(starPos, landing, landing.x), 0.72f)
      .delay(delayTimes)
      .ease(Ease::InSine)
      .onStart([&view] { view.setActive(true); })
      .onComplete([&view, isStar, isEnd] {
        if (isStar) ui().uIGame->victoryButterfly->fillAmountAni();
        if (isEnd) ui().uIGame->btnActivityBtnCanclick();
        view.setActive(false);
        playSound(GameMusic::butterfly_catch);
      });
}

void UICoinEff::getExtraPool(int count) {
  for (int i = 0; i < count; ++i) ui().coin.copyInto(*ExtraContent);
}

Node& UICoinEff::takeCoin(Vec3 at, float scale) {
  // The pool still holds the coin it returns here, so the change of parent must follow before the
  // next call, which would otherwise get the same one.
  Node& coin = *ui().getCoinPool(1).front();
  coin.setParent(*ExtraContent);
  coin.setPosition(at);
  coin.setScale(scale);
  coin.setActive(true);
  return coin;
}

void UICoinEff::CreExtraFly(Vec3 starPos, float time, float delayTime, int index) {
  Node& coin = takeCoin(onCanvas(starPos), 1);
  const Vec3 target = shopCoin->position();
  // The index fans the curves out sideways: 3 shifts the control point by 0.6, and 5 or more by
  // the full 1.
  const float bendX = target.x + std::min(static_cast<float>(index) * 0.2f, 1.f);
  tween::sequence(*this)
      .insert(0, tween::scale(coin, landingCoinScale, time - 0.1f))
      .insert(delayTime, tween::path(coin, arc(onCanvas(starPos), target, bendX), time).ease(animationCurve))
      .onComplete([&coin] {
        ui().uITop->UpdateSpecialCoinMoney();
        returnToPool(coin);
      });
}

// The flight starts only when the rise has ended, so the coin lands after 0.8 + delay + dua
// seconds.
void UICoinEff::CreQuoteCoinFly(Vec3 startPos, float dua, float delay, Callback callBack) {
  constexpr float riseSeconds = 0.8f;
  Node& coin = takeCoin(startPos, 0.5f);
  tween::scale(coin, 0.8f, riseSeconds).ease(Ease::OutElastic);
  tween::move(coin, startPos + Vec3{0, 0.18f, 0}, riseSeconds)
      .ease(Ease::OutElastic)
      .onComplete([this, &coin, dua, delay, callBack] { flyQuoteCoin(coin, dua, delay, callBack); });
}

void UICoinEff::flyQuoteCoin(Node& coin, float duration, float delay, Callback arrived) {
  const Vec3 target = shopCoin->position();
  tween::scale(coin, landingCoinScale, duration - 0.1f);
  tween::path(coin, arc(coin.position(), target, target.x), duration)
      .delay(delay)
      .ease(Ease::InOutSine)
      .onComplete([&coin, arrived] {
        // The callback comes last, when the counter has been updated and the coin is back in its
        // pool.
        ui().uITop->UpdateSpecialCoinMoney();
        returnToPool(coin);
        notify(arrived);
      });
}
