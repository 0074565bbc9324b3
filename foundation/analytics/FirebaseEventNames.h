/*
 * Fixed event names for the app's Firebase analytics, gathered in one struct so that callers share
 * a single spelling of each. The code holds no logic: a sender such as `GameUser::addVideoTimes`
 * picks a constant and hands its text to `FirebaseEvent`. The text is what gets reported, so
 * changing it starts a new event, while renaming the constant only touches the callers.
 */
#pragma once

/// Names of app analytics events, reached as `FirebaseEvent::PURCHASE`.
struct FirebaseEventNames {
  static constexpr const char* AD_VIEW = "fa_ad_view";
  static constexpr const char* CONTENT_ID = "fa_content_id";
  static constexpr const char* CONTENT_TYPE = "fa_content_type";
  static constexpr const char* REVENUE = "fa_revenue";
  static constexpr const char* CURRENCY = "fa_currency";
  static constexpr const char* PURCHASE = "fa_purchase";
  static constexpr const char* Game_Shop_Click = "fa_click_purchasestore";
  static constexpr const char* Game_Shop_Item = "fa_click_gameshop";
  static constexpr const char* GOOD_RATE = "fa_good_rate";
  static constexpr const char* Game_20 = "fa_lv20";
  static constexpr const char* Game_12 = "fa_lv12";
  static constexpr const char* Game_50 = "fa_lv50";
  // Sent for the first rewarded video a player has watched, when the running count is exactly 1.
  static constexpr const char* Video_1 = "fa_rw_1_times";
  static constexpr const char* Video_3 = "fa_rw_3_times";
  // Sent for every watched video, alongside whichever milestone names the count also reaches.
  static constexpr const char* Video = "fa_rw_times";
  static constexpr const char* Video_3_Repeat = "fa_rw_3_times_repeat";
  static constexpr const char* Piggy_BANK_LOCK = "fa_piggy_bank_lock";
  static constexpr const char* EXTRA_WORD = "fa_extra_word";
  static constexpr const char* SPELL_WRONG = "fa_spell_wrong";
  static constexpr const char* Dictionary = "fa_dictionary";
  static constexpr const char* Use_Promote = "fa_use_promote";
  static constexpr const char* ROOKIE_BAG = "fa_rookie_bag";
  static constexpr const char* PASS_10 = "fa_pass_count_10";
  static constexpr const char* SWITCH_BKG = "fa_switch_bkg";
  static constexpr const char* L1 = "fa_lv1";
  static constexpr const char* L4 = "fa_lv4";
  static constexpr const char* L15 = "fa_lvl5";
  // Holds the same text as `Game_20`, so events sent through either constant are counted under one
  // name.
  static constexpr const char* L20 = "fa_lv20";
  static constexpr const char* Day1Master = "fa_day1_master_lv30";
  static constexpr const char* Day2Master = "fa_day2_master_lv50";
  static constexpr const char* SPELL_WRONG_L10 = "fa_spell_wrong_evedryday_L10";
  static constexpr const char* EXTRA_WORD_10 = "fa_extra_word_everyday_L10";
};
