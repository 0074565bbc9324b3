/*
 * Keeps the event button in step with the player record. homeRefresh sets the bar at once, while
 * fillAmountAni moves it by tweens; each of those ends in refresh, which updates the time and
 * badge and then lets the callback run.
 */
#include "butterfly/Butterfly.h"

#include "butterfly/Collection.h"
#include "butterfly/TimeLeft.h"
#include "butterfly/UIButterfly.h"
#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"

namespace {

constexpr float sliver = 0.04f;
constexpr float fillTime = 0.42f;
constexpr float refillTime = 0.1f;

float collectedShare() {
  return static_cast<float>(user().InActivityCollectPupa) / butterflies::pupasPerButterfly;
}

}  // namespace

void Butterfly::awake() {
  btnButterfly->onClick.add([this] { butterflyClick(); });
}

void Butterfly::butterflyClick() {
  Tips->setActive(false);
  playSound(GameMusic::BTN_CLICK);
  ui().uIButterfly->visit(user().butterActicity);
  ui().uIGame->readyToButterflyShow();
}

void Butterfly::refresh() {
  showTimeAndBadge();
  if (!std::exchange(firstSync, true)) {
    tempCollectPupa = user().InActivityCollectPupa;
    fiilAmoutBkg->fillAmount = collectedShare();
  }
  keepSliver();
}

void Butterfly::homeRefresh() {
  showTimeAndBadge();
  fiilAmoutBkg->fillAmount = collectedShare();
  keepSliver();
}

void Butterfly::showTimeAndBadge() {
  const int waiting = user().ActivityCollectButterfly;
  timeText->text = TimeLeft{user().activityEndTime}.inBrief();
  Tips->setActive(waiting > 0);
  TipText->text = std::to_string(waiting);
}

void Butterfly::keepSliver() {
  // An empty bar still shows a sliver, so a fill of exactly 0 is drawn as 0.04.
  if (fiilAmoutBkg->fillAmount == 0) fiilAmoutBkg->fillAmount = sliver;
}

void Butterfly::fillAmountAni() {
  const int collected = user().InActivityCollectPupa;
  // The exchange stores the new count and yields the old one. A rise from 5 to 8 moves the bar
  // straight on to 0.4.
  if (std::exchange(tempCollectPupa, collected) < collected)
    return valueTween(fiilAmoutBkg->fillAmount, collectedShare(), fillTime);

  // The count has not risen, as when 18 pupas and 5 more leave 3: the bar fills up, drops to 0 and
  // climbs to 0.15.
  tween::fill(*fiilAmoutBkg, 1, fillTime).onComplete([this] {
    fiilAmoutBkg->fillAmount = 0;
    valueTween(0, collectedShare(), refillTime, [this] { introduceHatching(); });
  });
}

void Butterfly::valueTween(float start, float end, float time, Callback callback) {
  tween::value(*this, start, end, time, [this](float fill) {
    fiilAmoutBkg->fillAmount = fill;
  }).onComplete([this, callback = std::move(callback)] {
    refresh();
    notify(callback);
  });
}

void Butterfly::introduceHatching() {
  // Clearing the flag as it is read keeps the tip from showing at the next completed round.
  if (!std::exchange(user().firstGuideToButterUI, false)) return;
  UITips& tips = *ui().uITips;
  tips.Show();
  tips.Init(UITips::Butterflies);
  tips.setButterflyObj();
}
