#include <map>

#include "butterfly/UIButterfly.h"
#include "butterfly/album/UIBurtterflyMap.h"
#include "butterfly/dialogs/UIActivityMapInfo.h"
#include "classic/dictionary/UIDictionary.h"
#include "classic/extras/UIExtraWords.h"
#include "meta/levelmap/UILevel.h"
#include "meta/profile/UIActivityEntry.h"
#include "meta/settings/UINet.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/UIPiggyBank.h"
#include "meta/shop/UIShop.h"
#include "meta/titles/UIAcademicTitle.h"
#include "online/cloud/UIRestoreConfirm.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"

namespace {

struct BackAction {
  UIDialog* screen;
  Callback act;
};

BackAction closing(UIDialog* screen) {
  return {screen, [screen] { screen->Close(); }};
}

/// Whether another dialog is drawn over the screen. It may keep no name on the stack, or have opened before
/// the screen and still lie in front of it; either way the key is not the screen's, since the player cannot
/// see it.
bool covered(const UIDialog& screen) {
  const Node& node = screen.node();
  const Node* hit = engine::hitCanvases(node.toScreen(node.rect().centre()));
  if (!hit || hit->isWithin(node)) return false;
  const DialogBase* cover = hit->getAbove<DialogBase>();
  return cover && !node.isWithin(cover->node());
}

}  // namespace

void UIControl::pressBack() {
  const std::map<std::string, BackAction, std::less<>> actions{
      {"UIOptions", {uIOptions, [this] { uIOptions->btnCloseClick(); }}},
      {"UIShop", {uIShop, [this] { uIShop->btnCloseShow(); }}},
      {"UIExtraWords", {uIExtraWords, [this] { uIExtraWords->btnCloseShow(); }}},
      {"UITips", {uITips, [this] { uITips->btnCloseShow(); }}},
      {"UILevel", {uILevel, [this] { uILevel->btnCloseClick(); }}},
      {"UIButterfly", {uIButterfly, [this] { uIButterfly->btnBackClick(); }}},
      {"UINet", closing(uINet)},
      {"uIDictionary", closing(uIDictionary)},
      {"uIAcademicTitle", closing(uIAcademicTitle)},
      {"UIPiggyBank", closing(uIPiggyBank)},
      {"uIBurtterflyMap", closing(uIBurtterflyMap)},
      {"uIActivityMapInfo", closing(uIActivityMapInfo)},
      {"uIActivityEntry", closing(uIActivityEntry)},
      {"UIRestoreConfirm", {uIRestoreConfirm, [this] { uIRestoreConfirm->btnKeepClick(); }}},
  };
  const auto found = actions.find(UIStack.top());
  if (found == actions.end() || covered(*found->second.screen)) return;
  notify(found->second.act);
}
