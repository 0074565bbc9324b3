#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/InitScript.h"

/// The player record: all that the game remembers about the player. Code changes its fields directly and then
/// calls `Save`. The rules below save for themselves unless they say otherwise.
class GameUser {
 public:
  /// Levels won between two forced uploads of the cloud metadata.
  static constexpr int uploadMetaDataInterval = 12;
  /// Takes the place of the progress at which a feature is introduced, once that is over.
  static constexpr int introduced = -100;
  /// Values of `pupaPlaced` that are no count. A record from before the count was kept placed the pupas of
  /// any board it saved during a run as the level began.
  static constexpr int noPupasYet = -1;
  static constexpr int pupasUncounted = -2;
  /// The piggy bank's capacity until it is first bought, and its level and capacity from then on.
  static constexpr int firstPiggyBankCapacity = 1450;
  static constexpr int upgradedPiggyBankLevel = 2;
  static constexpr int upgradedPiggyBankCapacity = 2000;

  template <std::size_t N>
  using Ints = std::array<int, N>;

#define FIELD(type, name, ...) type name{__VA_ARGS__};
#include "foundation/player/GameUserFields.h"
#undef FIELD

  /// The one record. Loading overwrites it in place, so references to it and to its fields stay good.
  static GameUser& Instance() { return world().state<GameUser>(); }

  // The stored form.
  /// Cheap, and writes nothing to the disk itself.
  static void Save();
  /// True when a stored record was accepted.
  static bool ReadFromLocal();
  static std::string GetMyDataWithJson();
  static std::optional<GameUser> fromJson(std::string_view text);
  /// Restores a cloud backup, keeping this device's race. False, changing nothing, if the text is no record.
  bool SetMyInstance(std::string_view jsonstr);
  /// Migrates a record written by another version.
  void CheckCompatible();

  // Coins.
  /// Spends, whatever the name says; never below 0.
  void increaseMoney(int cost);
  void addMoney(int money);
  void addExtarMoney(int money);
  void clearPool();
  void getNewgiftHand();

  // Boosters.
  void addTip(int num);
  void addHummer(int num);
  void addRockey(int num);
  void addBee(int num);
  void creaseBee(int num);
  /// Whether a booster is affordable with `num` free ones in stock.
  bool usePromote(int num, int cost);
  /// These use one up: a free one if there is any, else for its price.
  void increaseTip();
  void increaseHummer();
  void increaseRock();
  void unlockAllPromote();
  void setHummerTipOut();
  void setRocketTipOut();
  void creasesepcialCombo();
  void refreshCombo();

  // Videos and ads.
  bool canWatchVideo() const { return daysFreeAds > 0; }
  void addVideoTimes();  ///< Does not save.
  void addSpecialVideo();
  void ResetSpecialVideo();
  void checkSpecialVideo();  ///< Does not save.
  void checkD0_ADS_20();     ///< Does not save.
  /// The revenue of one impression, in millionths of a US dollar.
  void addAdsValue(std::int64_t micros, std::string_view source, std::string_view type);
  void refreshLTV();
  void SetPlayTime(bool isEnd);
  void SetPlayGiftTime(bool /*isEnd*/) { Save(); }
  void SetPlaySaleTime() { Save(); }
  void reSetAds() { Save(); }

  // Classic levels.
  /// Credits a win of the level with that index. Only the first win of the next new level advances anything.
  void passLevel(int level);
  /// Adds to the lifetime and monthly brilliance, reporting both, and to a race's score. Does not save.
  void addBrilliance(int gain);
  /// Counts a first win towards the next forced upload of the cloud metadata. Does not save.
  void countWinForUpload();
  /// What a simulated player gains by one level at that progress.
  int GetBrilliancePoolByLevel(int process) const;
  void addLevelTimes();
  void clearData();      ///< Empties the saved board. Does not save.
  void addAnswerWord();  ///< Does not save.
  void addBoundWord();
  void addExtraWord();
  void addWrongWord();

  // The piggy bank.
  int addPiggyMoney();
  void firstSetPig();
  /// Also starts the sale of a full bank.
  bool CheckBankIsFull();
  void addPiggyBankProcess();
  void resetPiggyBank();
  void PiggyBanLevelUp();
  void textPiggyTimeMoney();
  /// The bank as the screens show it: its coins, or none while it is full and on sale. Showing a full bank
  /// starts its sale, and a bank whose sale is over is emptied first.
  std::optional<int> piggyBankShown();
  /// True once, for the level whose win unlocked the bank.
  bool isFirstShowPiggyBank(int level);
  bool PiggyBankShow(int level) const;

  // Login days.
  void saveGAday();
  void saveDailyDay();
  void SetLoginDatas();
  static std::optional<engine::DateTime> ConvertString2DateTime(std::string_view str);
  void SendAFFALoginDateEvent();
  void SendOldUserAFFALoginEvent();

  // Statistics of the unfinished level, by keys such as "Play" and "QuoteTip". None of these saves.
  /// Stores `times` as the new total.
  void SetGamePlayCatch(std::string_view type, int times);
  int GetGameDataCatch(std::string_view type) const;
  void ClearGamePlayCatch();
  void CleatQuoteGameCatch();

  // The profile.
  void setUserName(std::string name);
  const std::string& getUserName() const { return userName; }
  void setUserPictire(int index);
  int getUserPicture() const { return userPicture; }

  // Milestones, for analytics.
  static void SendAppsflyerPass10();
  static void SendAppsflyerL1();
  static void SendAppsflyerL4();
  static void SendAppsflyerL15();
  static void SendAppsflyerD1Master();
  static void SendAppsflyerD2Master();
  static void SendAppsflyerEvDyExtraWord();
  static void SendAppsflyerSpellWrong10();
  static void SendAppsflyerStore();
  static void SendAppsflyerItem();
  static void SendAppsflyerRepeat();
  static void SendAppsflyerExtraWord();
  static void SendAppsflyerWrong();
  static void SendAppsflyerDictionary();
  static void SendAppsflyerRookie();
  static void SendAppsflyerSwitchBkg();
  static void SendAppsflyerGoodRate();
  static void SendAppsflyerBank();
  static void SendAppsflyerPromote();
  void DownloadRankDataEvent() const;
  void UploadRankDataEvent() const;

  // Quote mode; defined in quote/.
  void increaseQuoteTip();
  void CheckQuoteUnlockChapter();
  void quotePassLevel(bool oldLevel);

  // The weekend race; defined in online/.
  void CheckSpellOutEvent();

  // The butterfly event; defined in butterfly/.
  engine::DateTime activityEndTime;  ///< Not stored: every check on an event day sets it.
  bool checkButterflyEvent();
  void clearActivityData();
  void checkOpenActivityIndex();
  void checkTreeLevel();
  void setPupaIndex(int index);
  void addActivityPupa(int count);
  void refreshPupa();
  void getAvataNewButter();
  void getForestNewButterfly();
  void getGardenNewButterfly();
  void getRewardOneButterfly();
  void creNewOneButterfly();
  void getNewButterData();
  void haveMergerButterfly();
  void findSampleLevel(int kind, int level, const std::vector<int>& ids, const std::vector<int>& kinds,
                       const std::vector<int>& levels);
  void removeButterflyList(int id);
  void addButterflyTolist(int id, int kind, int level, const std::string& name);
};

inline GameUser& user() { return GameUser::Instance(); }
