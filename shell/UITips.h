#pragma once

#include <map>

#include "shell/StackedDialog.h"

/// The pop-up that explains a feature when the player first meets it. Callers show it, then call `Init`.
class UITips : public StackedDialog {
 public:
  enum Type {
    Rocket = 0,
    Hammer = 1,
    Hint = 3,
    ExtraCoin = 4,
    Bundle = 5,
    Quote = 6,
    Rank = 7,
    QuoteOnHome = 8,
    Butterflies = 9,
  };
  struct Panel {
    Node* node = nullptr;
    Animator* animator = nullptr;  ///< Has the trigger "Close".
  };

  UITips() : StackedDialog("UITips") {}

  std::map<int, Panel> panels;  ///< By type.
  Button* btnClose = nullptr;
  Button* btnQuoteGuide_2 = nullptr;
  Node* blockPar = nullptr;  ///< Holds the copied cells.
  Node* extraBlocksContent = nullptr;
  Node* butterflySlot = nullptr;  ///< Holds the copied icon.
  /// Pictures of a coin cell and of the event's button, to stand in the tips for the real ones.
  Template<> cellPicture;
  Template<> butterflyPicture;
  int type = -1;

  void Init(int tipType);
  /// Shows a likeness of the board cell above the dimmed board, in the place of the cell itself.
  void copyObj(Node& cell, float scale);
  /// Shows a likeness of the event's button; opening the butterfly screen then closes the tip.
  void setButterflyObj();
  void btnGotToButterClick();
  void btnCloseShow();
  void quoteGuide_2Click();

 protected:
  void start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void BeforeClose() override;

 private:
  void removeButterflyIcon();
  void closeOnceButterfliesShow();

  Handle<Node> object;
};
