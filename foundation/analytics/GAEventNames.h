/*
 * Texts for the design analytics wrapper: event keys, most of them with a place for the level, and
 * plain names for resources, items and player tags. `GAEvent` inherits the struct, so callers
 * reach the constants through it and pass them back to its methods. Colons divide a key into
 * parts, from the broad group down to the level. Which method sends a key matters, because
 * `SendCustom` and `SendFlow` fill placeholders while `SendSimple` sends the text untouched.
 */
#pragma once

/// Design keys, item names and tags, reached as `GAEvent::BUY_CLICK`. The wrapper fills in "{0}".
struct GAEventNames {
  // The start keys differ only in their stage part. `GAEvent::SendStartNewLevel` picks one by
  // stage and fills in the level, so level 7 is sent as "Game_Start:S0:Level_00007". A further
  // stage needs a constant here, an entry in the key array and a number in the stage table.
  static constexpr const char* NEW_GAME_STAR_S0 = "Game_Start:S0:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S1 = "Game_Start:S1:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S2 = "Game_Start:S2:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S3 = "Game_Start:S3:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S4 = "Game_Start:S4:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S5 = "Game_Start:S5:Level_{0:00000}";
  static constexpr const char* NEW_GAME_STAR_S6 = "Game_Start:S6:Level_{0:00000}";
  // Counterparts of the start keys, with the same stages and the same level form, so that starts
  // and completions of a level can be set side by side. Add or change both sets together.
  static constexpr const char* NEW_GAME_COMPLETE_S0 = "Game_Complete:S0:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S1 = "Game_Complete:S1:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S2 = "Game_Complete:S2:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S3 = "Game_Complete:S3:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S4 = "Game_Complete:S4:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S5 = "Game_Complete:S5:Level_{0:00000}";
  static constexpr const char* NEW_GAME_COMPLETE_S6 = "Game_Complete:S6:Level_{0:00000}";

  // "{0:00000}" is not a format for the fmt library but a marker that `GAEvent` replaces as text,
  // and it must be spelled exactly so, with five zeros after the colon. Any other width would stay
  // in the sent key.
  static constexpr const char* FROM_ITEM_Tip = "Game_Use_Props:Tips:Level_{0:00000}";
  static constexpr const char* FROM_ITEM_Hummer = "Game_Use_Props:Hummer:Level_{0:00000}";
  static constexpr const char* FROM_ITEM_Rocket = "Game_Use_Props:Rocket:Level_{0:00000}";
  // The lack keys sit in the same group as the use keys, so both outcomes for a prop appear side
  // by side under "Game_Use_Props".
  static constexpr const char* GAME_ITEM_COIN_LACK_TIP = "Game_Use_Props:Lack_Tips:Level_{0:00000}";
  static constexpr const char* GAME_ITEM_COIN_LACK_Hummer = "Game_Use_Props:Lack_Hummer:Level_{0:00000}";
  static constexpr const char* GAME_ITEM_COIN_LACK_Rocket = "Game_Use_Props:Lack_Rocket:Level_{0:00000}";
  static constexpr const char* GAME_ITEM_CHANGE_CLICK = "Game_Use_Props:Change:Level_{0:00000}";

  // Popup, click and completion are separate steps of one flow, each carrying the level, so that
  // the loss between steps can be read per level.
  static constexpr const char* VIDEO_POPUP = "Flow_Video:Popup:Level_{0:00000}";
  static constexpr const char* VIDEO_WATCH_CLICK = "Flow_Video:WatchClick:Level_{0:00000}";
  static constexpr const char* VIDEO_COMPLETE = "Flow_Video:Complete:Level_{0:00000}";
  // The time reward has its own three steps, kept apart from the general video flow by the suffix
  // in the second part.
  static constexpr const char* VIDEO_POPUP_TIME_REWARD = "Flow_Video:Popup_Time_Reward:Level_{0:00000}";
  static constexpr const char* VIDEO_WATCH_TIME_REWARD_CLICK =
      "Flow_Video:WatchClick_Time_Reward:Level_{0:00000}";
  static constexpr const char* VIDEO_COMPLETE_TIME_REWARD = "Flow_Video:Complete_Time_Reward:Level_{0:00000}";

  // One purchase group with two branches: this one carries the level, and the next has no
  // placeholder, so even `SendCustom` leaves it unchanged.
  static constexpr const char* RSShop_Purchase_Game = "RSShop:Purchase:MainLevel:Level_{0:00000}";
  static constexpr const char* RSShop_Purchase_Home = "RSShop:Purchase:NoLevel";
  // The sent text says "FirstRight" and "FirstWrong", which is what to search for in the reports,
  // not the constant's name.
  static constexpr const char* User_Answer_Right = "User_Answer:FirstRight:Level_{0:00000}";
  static constexpr const char* User_Answer_Wrong = "User_Answer:FirstWrong:Level_{0:00000}";
  static constexpr const char* Dictionary_Click = "Flow_Dictionary:Level_{0:00000}";
  // From here to the notification key there is no placeholder, so `SendSimple` and `SendCustom`
  // send the same text.
  static constexpr const char* BUY_CLICK = "Flow_Shop:ItemClick";
  static constexpr const char* BUY_SUCCESS = "Flow_Shop:PurchaseSuccess";
  static constexpr const char* ACETITLE_CLICK = "Flow_UIAcademicTitle:Click";
  static constexpr const char* BUY_INK_CLICK = "Flow_Ink:Buy_ItemClick";
  static constexpr const char* INK_SWITCH_CLICK = "Flow_Ink:Switch_ItemClick";
  static constexpr const char* INK_SHOW = "Flow_Ink:PopUp";
  static constexpr const char* BACK_FROM_NOTIFICATION = "back_from_notification";
  // One key for each word length from 3 to 7; a word of another length has no key in this set.
  static constexpr const char* User_Answer_Length3 = "User_Answer:Word_Length_L3:Level_{0:00000}";
  static constexpr const char* User_Answer_Length4 = "User_Answer:Word_Length_L4:Level_{0:00000}";
  static constexpr const char* User_Answer_Length5 = "User_Answer:Word_Length_L5:Level_{0:00000}";
  static constexpr const char* User_Answer_Length6 = "User_Answer:Word_Length_L6:Level_{0:00000}";
  static constexpr const char* User_Answer_Length7 = "User_Answer:Word_Length_L7:Level_{0:00000}";

  // The ad keys end in the short form "{0}". `SendCustom` fills it with the level number unpadded,
  // and `SendFlow` with its first text, so the chosen method decides what the last part means.
  // `SendSimple` would send the braces themselves.
  static constexpr const char* AD_INTERSTITIAL_OPEN = "ADInterstitial:Open:{0}";
  static constexpr const char* AD_INTERSTITIAL_FAIL = "ADInterstitial:Fail:{0}";
  static constexpr const char* AD_INTERSTITIAL_LOADED = "ADInterstitial:Loaded:{0}";
  static constexpr const char* AD_INTERSTITIAL_REQUEST = "ADInterstitial:Request:{0}";
  // Rewarded videos have a finish step besides opening, which the interstitial keys do not.
  static constexpr const char* AD_REWARDVIDEO_OPEN = "ADRewardVideo:Open:{0}";
  static constexpr const char* AD_REWARDVIDEO_FAIL = "ADRewardVideo:Fail:{0}";
  static constexpr const char* AD_REWARDVIDEO_FINISH = "ADRewardVideo:Finish:{0}";
  static constexpr const char* AD_REWARDVIDEO_LOADED = "ADRewardVideo:Loaded:{0}";
  static constexpr const char* AD_REWARDVIDEO_REQUEST = "ADRewardVideo:Request:{0}";
  // Banners have only request, loaded and fail, with no key for opening.
  static constexpr const char* AD_BANNER_LOADED = "ADBanner:Loaded:{0}";
  static constexpr const char* AD_BANNER_FAIL = "ADBanner:Fail:{0}";
  static constexpr const char* AD_BANNER_REQUEST = "ADBanner:Request:{0}";
  static constexpr const char* AD_OPEN_REAUEST = "ADOpen:Request:{0}";
  static constexpr const char* AD_OPEN_LOADED = "ADOpen:Loaded:{0}";
  static constexpr const char* AD_OPEN_FAIL = "ADOpen:Fail:{0}";
  static constexpr const char* AD_OPEN_OPEN = "ADOpen:Open:{0}";
  static constexpr const char* AD_ADMOB_BIDDING_READY = "ADAdmobBidding:Ready:{0}";
  static constexpr const char* AD_ADMOB_BIDDING_NOT_READY = "ADAdmobBidding:NotReady:{0}";

  // Plain names with nothing to fill in. They match the currency, item type and item id that
  // `GetResource` and `CostResource` take, and those methods pass them on unchanged.
  static constexpr const char* resourceCoin = "Coin";
  static constexpr const char* itemTypeGame = "Game";
  static constexpr const char* itemTypeReward = "Reward";
  static constexpr const char* itemTypeShop = "Shop";
  static constexpr const char* itemIdPlayGame = "PlayGame";
  static constexpr const char* itemIdLevel = "Level";
  static constexpr const char* itemIdPurchase = "Purchase";
  static constexpr const char* itemIdCoinPack = "CoinPack";
  static constexpr const char* itemIdBoosterPack = "BoosterPack";

  // Tags are passed on by `SetTag` exactly as written here, so a changed text splits players into
  // a new group instead of renaming the old one.
  static constexpr const char* CustomATextPlayer = "A_player";
  static constexpr const char* CustomBTextPlayer = "B_player";
  static constexpr const char* CustomCTextPlayer = "C_player";
  static constexpr const char* CustonVideoPlayer = "Video_player";
  static constexpr const char* CustomInkTextPlayer = "Ink_player";
  static constexpr const char* CustomNoInkTextPlayer = "Ink_Not_player";
  static constexpr const char* PiggyBankTextA = "PIggy_Test_A";
  static constexpr const char* PiggyBankTextB = "Piggy_Test_B";
  static constexpr const char* White_Noise_Enable = "White_Noise_enable";
  static constexpr const char* White_Noise_Disable = "White_Noise_disable";
};
