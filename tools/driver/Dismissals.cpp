/*
 * Lists the buttons that clear away whatever may open over the game, as paths of the kind that
 * Driver::find takes. Renaming a panel or button in the scene means changing its entry here.
 */
#include "tools/driver/Player.h"

// Built once and returned by reference; the views point at literals, so they stay valid. Some
// entries collect, hatch or merge, so using them also changes the player's state.
const std::vector<std::string_view>& dismissals() {
  // Any order will do: a button counts only while a tap would reach it.
  static const std::vector<std::string_view> paths = {
      "dictionaryPanel/close",
      "extraWordsPanel/close",
      "tips/close",
      "butterflyPoster/close",
      "freeCoins/close",
      "videoReward/collect",
      "testVideo/close",
      "net/ok",
      "restoreConfirm/keep",
      "options/close",
      "shopDialog/close",
      "payResult/collect",
      "piggyBank/close",
      "dailyRewards/collect",
      "newPlayerGift/collect",
      "lowCoinGift/collect",
      "titleList/close",
      "adsGuide/close",
      "loginPrompt/getIt",
      "login/close",
      "rankedList/back",
      "racePoster/close",
      "raceStandings/close",
      "raceResult/continue",
      "raceRewards/collect",
      "mail/collect",
      "nameEditor/close",
      "hatching/hatch",
      "merging/merge",
      "album/back",
      "treeInfo/ok",
      "butterflies/back",
      "profile/back",
  };
  return paths;
}
