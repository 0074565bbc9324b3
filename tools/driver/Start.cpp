/*
 * Prepares the saved data of a player at a given point, so that a Driver can start from there.
 * prepare opens a short-lived world on the data folder, advanceTo writes the progress into the
 * shared user, the caller's edit runs, and the result is saved before that world goes. The steps
 * of advanceTo build on each other, as introduceFeatures compares its thresholds with the progress
 * that winLevels has set. finishBoot belongs to the running game afterwards, and makeLongStanding
 * swells a player's lists.
 */
#include "tools/driver/Start.h"

#include <cmath>

#include "quote/Chapters.h"
#include "services/local/ads/LocalConsent.h"
#include "shell/TitleLadder.h"
#include "shell/UIControl.h"
#include "shell/UIloading.h"
#include "shell/catalogue/GameMap.h"

namespace {

constexpr int wordsPerLevel = 6;

// Has to run before introduceFeatures, which compares firstShowExtraCoinIndex with the progress.
void markReturning(GameUser& player) {
  player.ABTEXT = "BTEXT";
  player.TAFirstStarTime = true;
  player.newerThan146 = true;
  player.testPiggyBank = true;
  player.needGuide = false;
  player.firstShowExtraCoinIndex = GameMap::firstLevelWithCoinCells;
}

// Replays the wins one at a time, because the points for a level depend on the next gift box.
// giftIndex names the last box reached, and is below zero for none. With boxes at levels 5 and 12
// and 8 levels won, it rises from -1 to 0, and gift becomes 3 of 7. The lookup with at throws when
// the table has no further box.
void winLevels(GameUser& player, int won, const GameMap& catalogue, const std::vector<LevelGift>& gifts) {
  for (int progress = 1; progress <= won; ++progress) {
    if (gifts.at(player.giftIndex + 1).level == progress) ++player.giftIndex;
    // A point value of 1.25 gives 1.25 * 6 + 3 = 10.5, which rounds up to 11.
    player.Brilliance +=
        static_cast<int>(std::ceil(gifts.at(player.giftIndex + 1).point * wordsPerLevel + 3));
  }
  const int lastBox = player.giftIndex < 0 ? 0 : gifts[player.giftIndex].level;
  player.gift = Vec2{won - lastBox, gifts.at(player.giftIndex + 1).level - lastBox};
  player.levelProcress = won;
  player.answerWord = won * wordsPerLevel;
  const auto [chapter, section] = catalogue.certaninPage(catalogue.playable(won));
  player.levelPage = chapter;
  player.levelPageItemIndex = section;
}

// The flags differ in sense: some are set once their level is reached, while others, such as
// firstIntoRank, are cleared by it.
void introduceFeatures(GameUser& player) {
  const auto reached = [&player](int progress) { return player.levelProcress >= progress; };
  player.firsShowExtra = true;
  player.isShowRename = false;
  player.protectMode = false;
  player.firstShowTitle = titleFor(player.Brilliance) >= 0;
  player.firstShowTip = reached(player.firstShowTipsIndex);
  player.firstShowExtraCoin = reached(player.firstShowExtraCoinIndex);
  player.firstShowTimeReward = reached(player.fitstShowTimeRewardIndex);
  player.isShowAvaterandRank = reached(player.avaterRankIndex);
  player.firstIntoRank = !reached(player.rankGuideIndex);
  player.isFirstShowFBLoginGUide = !reached(player.fbLoginIndex);
  player.firstGuideToButterUI = !reached(player.butterflyLockIndex);
  player.newGiftHand = reached(player.firstShowNewGiftHand);
  player.firShowNewGiftHandBool = player.firstShowInterstitialAd = !player.newGiftHand;
  player.ShowPiggyBank = reached(player.firsgShowPiggyBankIndex);
  if (player.ShowPiggyBank) player.piggyBankMoney = 350;
  player.firstShowHummer = reached(player.firstShowHummerIndex);
  // Overwrites the threshold, so this must come after the comparison above.
  if (player.firstShowHummer) player.firstShowHummerIndex = GameUser::introduced;
  player.firstShowRocket = reached(player.firstShowRocketIndex);
  if (player.firstShowRocket) player.firstShowRocketIndex = GameUser::introduced;
}

void unlockQuotes(GameUser& player) {
  player.quoteUnlockChapterCount = chapters::earned();
  player.quoteUnlockLevelCount = chapters::firstLevelOf(chapters::earned());
  player.firstUnlockQuote = player.firstShowQuote = chapters::earned() == 0;
}

void advanceTo(int level) {
  // The root stays inactive, so the controller only lends its tables and never boots.
  auto& control = world().root().add<UIControl>();
  auto& catalogue = world().root().add<GameMap>();
  catalogue.readcsv();
  control.readBox();
  markReturning(user());
  LocalConsent{world().options.dataDir}.remember(true);
  // The given level is the one to be played next, so one fewer has been won.
  winLevels(user(), level - 1, catalogue, control.levelGifts);
  introduceFeatures(user());
  unlockQuotes(user());
}

}  // namespace

Driver::Setup prepare(const Start& start, const std::filesystem::path& dataDir) {
  if (start.level > 0 || start.edit) {
    // This world ends with the block, before a driver can be made from the result; what passes on
    // is the data folder.
    const engine::World bare{{.dataDir = dataDir,
                              .resourceDir = engine::Resources::ofThisProgram(),
                              .seed = start.seed,
                              .clockStart = start.clock,
                              .virtualTime = true},
                             start.size};
    if (start.level > 0) advanceTo(start.level);
    // Comes after advanceTo, so the edit can overrule any value set there.
    notify(start.edit, user());
    GameUser::Save();
  }
  // Filled by position, so it has to follow the order of the members in Driver::Setup; sound keeps
  // its default.
  return {dataDir,         start.servicesDir,           start.size, start.seed, start.clock,
          start.developer, start.dismissesInterruptions};
}

void finishBoot(Driver& driver) {
  driver.waitUntil([] { return ui().uIloading->IsEnd(); }, "the loading screen to close");
  driver.wait(0.5f);
}

void makeLongStanding(GameUser& player) {
  for (auto* scene : {&player.butterflyName, &player.forestButterflyName, &player.gardenButterflyName})
    scene->assign(60, "");
  for (auto* scene : {&player.butterflyId, &player.forestButterflyId, &player.gardenButterflyId,
                      &player.butterflyKind, &player.forestButterflyKind, &player.gardenButterflyKind})
    scene->assign(60, 123456);
  // Appends, unlike the assignments around it, so a second call would add another 19 records.
  for (int robot = 0; robot < 19; ++robot)
    player.robotInfo += R"({"robotData":{"playerName":"Anna","playerScore":1234},"passLevelSpeed":61.5},)";
  player.saveAnswer.assign(8, "planet");
  player.Extra.assign(20, "leap");
  player.special.assign(6, Vec2{3, 4});
  player.Distribution_of_rewards.assign(40, 1001);
}
