#pragma once

#include "foundation/Engine.h"

/// The event's button on the home screen and the victory panel: the time left, the pupas towards the next
/// butterfly, and a badge with the butterflies that wait to hatch.
class Butterfly : public Component {
 public:
  Button* btnButterfly = nullptr;
  Text* timeText = nullptr;
  Node* Tips = nullptr;  ///< The badge.
  Text* TipText = nullptr;
  Image* fiilAmoutBkg = nullptr;
  Node* tipsParticale = nullptr;

  void butterflyClick();
  /// After the first call this leaves the bar to `fillAmountAni`.
  void refresh();
  void homeRefresh();
  /// Fills the bar with a won level's pupas, going once round when they have completed a butterfly.
  void fillAmountAni();
  void valueTween(float start, float end, float time, Callback callback = {});
  void HiddenPartical() { tipsParticale->setActive(false); }
  void ShowParticale() { tipsParticale->setActive(true); }

 protected:
  void awake() override;

 private:
  void showTimeAndBadge();
  void keepSliver();
  void introduceHatching();

  int tempCollectPupa = 0;  ///< What the bar showed last.
  bool firstSync = false;
};
