#pragma once

#include "foundation/Engine.h"

/// The way into quote mode, on the home screen and on the classic victory panel.
class UIGameQuoteBtn : public Component {
 public:
  Button* quoteBtn = nullptr;
  Animator* btnAni = nullptr;
  Node* Tips = nullptr;  ///< The badge for new levels.

  static void ShowQuote();
  void newUnlcolLevel();
  void refreshState() { Tips->setActive(false); }

 protected:
  void awake() override { quoteBtn->onClick.add(ShowQuote); }
  /// A chapter unlocks before the victory panel shows, and a hidden animator takes no trigger.
  void onEnable() override;
};
