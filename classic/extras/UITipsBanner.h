#pragma once

#include "foundation/UIDialog.h"

/// Tells the player why a word did not count. It is always active, and comes and goes by its animator alone.
/// A request that comes while a message shows is dropped.
class UITipsBanner : public VelmoraGame::UIDialog {
 public:
  Animator* animator = nullptr;
  Node* iformationRepeat = nullptr;
  Node* informationNo3Word = nullptr;
  Image* bkg = nullptr;

  void starRepeat() { open(*iformationRepeat); }
  void starNo3Word() { open(*informationNo3Word); }

  // Clip events.
  void endTipBanner();
  void setEndState() { isEnd = true; }

 private:
  void open(const Node& message);

  bool isEnd = true;
};
