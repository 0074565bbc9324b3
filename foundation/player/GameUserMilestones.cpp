/*
 * Sends the player's milestone events to Firebase, each with a single string parameter, and a few
 * of them through sendAttribution as well. The methods neither test a condition nor change a field
 * of the record: the caller picks the moment, as reportFirstWin does for the level milestones. The
 * two rank data events go to TAEvent instead.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"

namespace {

using Name = FirebaseEventNames;

// Key and event name are separate because some events use a key of their own, such as extra_word
// or good_rate.
void report(const char* event, const char* key, const char* value) {
  FirebaseEvent::Instance().OnEvent(event, {{key, value}});
}

/// Most milestones repeat their name as the key of their one parameter.
void reportLevel(const char* event) { report(event, event, "level"); }
void reportAction(const char* event) { report(event, event, "opera"); }

}  // namespace

void GameUser::SendAppsflyerPass10() { reportLevel(Name::PASS_10); }
void GameUser::SendAppsflyerL1() { reportLevel(Name::L1); }
void GameUser::SendAppsflyerL4() { reportLevel(Name::L4); }
void GameUser::SendAppsflyerL15() { reportLevel(Name::L15); }
void GameUser::SendAppsflyerSwitchBkg() { reportLevel(Name::SWITCH_BKG); }
void GameUser::SendAppsflyerExtraWord() { reportAction(Name::EXTRA_WORD); }
void GameUser::SendAppsflyerWrong() { reportAction(Name::SPELL_WRONG); }
void GameUser::SendAppsflyerDictionary() { reportAction(Name::Dictionary); }
void GameUser::SendAppsflyerRookie() { reportAction(Name::ROOKIE_BAG); }
void GameUser::SendAppsflyerPromote() { reportAction(Name::Use_Promote); }
void GameUser::SendAppsflyerD2Master() { report(Name::Day2Master, "fa_d2_master", "level"); }
void GameUser::SendAppsflyerEvDyExtraWord() { report(Name::EXTRA_WORD_10, "extra_word", "level"); }
void GameUser::SendAppsflyerSpellWrong10() { report(Name::SPELL_WRONG_L10, "spellL_wrong", "level"); }
void GameUser::SendAppsflyerGoodRate() { report(Name::GOOD_RATE, "good_rate", "rate"); }

// Reported twice under different names. reportFirstWin calls it when the level with index 30 is
// first won on the day of the month held in saveGaDay.
void GameUser::SendAppsflyerD1Master() {
  sendAttribution("af_d1_lv30", {{"af_d1_lv30", "click"}});
  report(Name::Day1Master, "fa_d1_master", "level");
}

void GameUser::SendAppsflyerStore() {
  sendAttribution("af_click_store", {{"af_shop_click", "click"}});
  report("fa_click_gameshop", "fa_shop_click", "click");
}

void GameUser::SendAppsflyerItem() {
  sendAttribution("af_click_purchase", {{"af_shop_item_click", "click"}});
  report("fa_click_purchasestore", "fa_shop_item_click", "click");
}

void GameUser::SendAppsflyerRepeat() {
  sendAttribution("repeat_L_1", {{"repeat_L_1", "opera"}});
  reportAction("repeat_L_1");
}

void GameUser::SendAppsflyerBank() {
  sendAttribution("af_piggy_unlock");
  report(Name::Piggy_BANK_LOCK, "piggy_bank", "activity");
}

// Takes its properties from progressIds(), as the upload event below does, so the two can be
// compared.
void GameUser::DownloadRankDataEvent() const {
  TAEvent::SendEvent(TAEvent::DOWNLOAD_RANK_DATA, progressIds());
}
void GameUser::UploadRankDataEvent() const { TAEvent::SendEvent(TAEvent::UPLOAD_RANK_DATA, progressIds()); }
