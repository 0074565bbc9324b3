/*
 * Shows one explanatory panel, chosen by the type that Init stores and that the show and close
 * hooks read. BeforeShow hides the panels, so Init has to follow it. The butterfly tip also hangs
 * callbacks on the butterfly screen, which take the copied icon away and close the tip as that
 * screen opens.
 */
#include "shell/UITips.h"

#include "butterfly/Butterfly.h"
#include "butterfly/UIButterfly.h"
#include "classic/game/UIGame.h"
#include "foundation/GameUser.h"
#include "online/boards/UIRank.h"
#include "shell/UIControl.h"

void UITips::start() {
  btnClose->onClick.add([this] { btnCloseShow(); });
  btnQuoteGuide_2->onClick.add([this] { quoteGuide_2Click(); });
}

void UITips::Init(int tipType) {
  type = tipType;
  // For an unknown type, operator[] would add an empty panel and its null node would be used; the
  // check prevents that.
  if (panels.contains(type)) panels[type].node->setActive(true);
  if (type == ExtraCoin && user().ABTEXT != "ATEXT") {
    extraBlocksContent->pivot = {0.5f, 1};
    extraBlocksContent->anchoredPosition = {0, -100};
  }
}

void UITips::copyObj(Node& cell, float scale) {
  Node& copy = cellPicture.copyInto(*blockPar);
  copy.scale = {scale, scale, 1};
  copy.setPosition(cell.position());
}

void UITips::setButterflyObj() {
  removeButterflyIcon();
  object = &butterflyPicture.copyInto(*butterflySlot);
  ui().uIButterfly->beforeShowCallback = [this] {
    removeButterflyIcon();
    ui().uIButterfly->beforeShowCallback = nullptr;
  };
  closeOnceButterfliesShow();
}

void UITips::btnGotToButterClick() {
  removeButterflyIcon();
  // The icon is already gone, so only the closing callback is still needed; it is set before
  // butterflyClick, which may open the screen.
  ui().uIButterfly->beforeShowCallback = nullptr;
  closeOnceButterfliesShow();
  ui().uIGame->victoryButterfly->butterflyClick();
}

void UITips::removeButterflyIcon() {
  if (object) object->destroy();
  object = nullptr;
}

void UITips::closeOnceButterfliesShow() {
  ui().uIButterfly->afterShowCallback = [this] {
    Close();
    ui().uIButterfly->afterShowCallback = nullptr;
  };
}

void UITips::btnCloseShow() {
  removeButterflyIcon();
  dismiss();
}

void UITips::quoteGuide_2Click() { Close(); }

void UITips::BeforeShow() {
  for (const auto& [tipType, panel] : panels) panel.node->setActive(false);
  blockPar->setActive(false);
  StackedDialog::BeforeShow();
}

void UITips::AfterShow() {
  if (type == ExtraCoin) blockPar->setActive(true);
}

void UITips::BeforeClose() {
  // The butterfly screen closes a tip that the player may have closed already.
  if (!activeSelf()) return;
  if (panels.contains(type)) panels[type].animator->setTrigger("Close");
  // Closing the rank tip is what opens the rank screen.
  if (type == Rank) ui().uIRank->Show();
  blockPar->setActive(false);
}
