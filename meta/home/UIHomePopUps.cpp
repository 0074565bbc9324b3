/*
 * Decides which automatic pop-up, if any, appears when the home screen opens. Each check tests its
 * own conditions, then asks for the pop-up slot, and shows its dialog only if granted. BeforeShow
 * calls the checks in a fixed order, so an earlier one has first claim. What was already offered
 * is remembered in the saved record or in flags that last for the run.
 */
#include "butterfly/dialogs/UIActivity1_Poster.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/settings/UIOptions.h"
#include "online/race/UIPVP_PostEnd.h"
#include "online/race/UIPVP_Poster.h"
#include "online/social/FacebookSDKManager.h"
#include "online/social/UIPrompt_Facebook.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"

void UIHome::checkQuoteGuide() {
  GameUser& player = user();
  const bool due = player.showQuoteTip && player.quoteGuideMode == "B" && player.quoteNeedGuide;
  // The slot is requested only when the guide is due; otherwise a pop-up that will not show could
  // use up the slot of a later one.
  if (!due || !ui().takePopUpSlot(PopUpSlot::QuoteTip)) return;
  ui().uITips->Show();
  ui().uITips->Init(UITips::QuoteOnHome);
  player.showQuoteTip = false;
  GameUser::Save();
}

void UIHome::checkSpelloutEndPoster() {
  if (!user().shouldShowSpellEndPoster || !ui().takePopUpSlot(PopUpSlot::RaceEndPoster)) return;
  // Also keeps checkSpelloutPoster from offering the race's poster later in this run.
  isShowSpelloutPoster = true;
  user().shouldShowSpellEndPoster = false;
  GameUser::Save();
  ui().uIPVP_PostEnd->Show();
}

void UIHome::checkSpelloutPoster() {
  const bool due = !isShowSpelloutPoster && user().isInChampionshipSpellOut;
  if (!due || !ui().takePopUpSlot(PopUpSlot::RacePoster)) return;
  isShowSpelloutPoster = true;
  ui().uIPVP_Poster->Show();
}

void UIHome::checkButterflyPoster() {
  // A refused slot leaves isShow false, so the poster is still due at the next opening.
  const bool due = !isShow && user().InActivityCollectPupa == 0 && user().checkButterflyEvent();
  if (!due || !ui().takePopUpSlot(PopUpSlot::ButterflyPoster)) return;
  ui().uIActivity1_Poster->Show();
  ui().uIActivity1_Poster->EndDay = user().activityEndTime;
  isShow = true;
}

void UIHome::checkFBLoginGuide() {
  const bool due = user().isShouldShowFBLoginGuide && !FacebookSDKManager::Instance().isLogin;
  if (!due || !ui().takePopUpSlot(PopUpSlot::FacebookPrompt)) return;
  ui().uIPrompt_Facebook->Show();
  user().isFirstShowFBLoginGUide = false;
  user().isShouldShowFBLoginGuide = false;
  GameUser::Save();
}

void UIHome::checkOption() {
  FacebookSDKManager& facebook = FacebookSDKManager::Instance();
  // The request stays set while the player is logged out or the slot is refused, and is tried
  // again at the next opening.
  if (!facebook.isShouldShowOption || !facebook.isLogin || !ui().takePopUpSlot(PopUpSlot::Options)) return;
  ui().uIOptions->Show();
  facebook.isShouldShowOption = false;
}
