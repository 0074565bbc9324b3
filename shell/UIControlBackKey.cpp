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

void UIControl::pressBack() {
  const std::string top = UIStack.top();
  if (top == "UIOptions") uIOptions->btnCloseClick();
  else if (top == "UIShop") uIShop->btnCloseShow();
  else if (top == "UIExtraWords") uIExtraWords->btnCloseShow();
  else if (top == "UITips") uITips->btnCloseShow();
  else if (top == "UILevel") uILevel->btnCloseClick();
  else if (top == "UIButterfly") uIButterfly->btnBackClick();
  else if (top == "UINet") uINet->Close();
  else if (top == "uIDictionary") uIDictionary->Close();
  else if (top == "uIAcademicTitle") uIAcademicTitle->Close();
  else if (top == "UIPiggyBank") uIPiggyBank->Close();
  else if (top == "uIBurtterflyMap") uIBurtterflyMap->Close();
  else if (top == "uIActivityMapInfo") uIActivityMapInfo->Close();
  else if (top == "uIActivityEntry") uIActivityEntry->Close();
  else if (top == "UIRestoreConfirm") uIRestoreConfirm->btnKeepClick();
}
