#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/LevelGift.h"
#include "shell/ScreenStack.h"

class Block;
class ButterflyActivityBase;
class ExistingDBScript;
class FlyText;
class GameLetter;
class GameMap;
class QuoteWordPool;
class UIAcademicTitle;
class UIActivity1_Poster;
class UIActivityButterfly_Merge;
class UIActivityEntry;
class UIActivityMapInfo;
class UIActivityNewPupa;
class UIAvatar;
class UIBurtterflyMap;
class UIButterfly;
class UICoinEff;
class UICombo;
class UIDailyRewards;
class UIDeleteConfirm;
class UIDeleteConfirmDeleteData;
class UIDeleteConfirmYES;
class UIDictionary;
class UIEmail;
class UIExtraWords;
class UIFBLogin;
class UIFreeCoins;
class UIGame;
class UIGameGuide;
class UIGiftNewhand;
class UIGiftVideoCoin;
class UIHome;
class UILevel;
class UILevels_Challenge;
class UIloading;
class UINet;
class UIOptions;
class uIPayResult;
class UIPiggyBank;
class UIPrompt_Facebook;
class UIProtect;
class UIPVP_PostEnd;
class UIPVP_Poster;
class UIPVP_Rank;
class UIPVP_Reawards;
class UIQuoteBg;
class UIQuoteGame;
class UIQuoteTutorial;
class UIRank;
class UIRankNew;
class UIRestoreConfirm;
class UIShop;
class UISideBubbleTip;
class UITheme;
class UITips;
class UITipsBanner;
class UITop;
struct LeadBoardData;
struct QuoteLevelData;

namespace VelmoraSDK {
class AdConfig;
class UIRate;
}  // namespace VelmoraSDK

/// Who holds the home screen's one slot for an automatic pop-up.
enum class PopUpSlot {
  Free = -1,
  RewardMail = 0,
  UpdateMail = 1,
  QuoteTip = 2,
  ButterflyPoster = 4,
  FacebookPrompt = 5,
  Options = 6,
  RacePoster = 7,
  RaceEndPoster = 8,
};

/// The root controller. It boots the game, knows every screen, and holds what the screens share.
class UIControl : public Component {
 public:
  UIControl();
  ~UIControl() override;

  /// The first one made in this world, so it is there before any component awakes.
  static UIControl* selfInstance();

  UILevel* uILevel = nullptr;
  VelmoraSDK::UIRate* uIRate = nullptr;
  UIloading* uIloading = nullptr;
  UIHome* uIHome = nullptr;
  UIDailyRewards* uIDailyRewards = nullptr;
  UIOptions* uIOptions = nullptr;
  UITop* uITop = nullptr;
  UIShop* uIShop = nullptr;
  UIGame* uIGame = nullptr;
  UITheme* uITheme = nullptr;
  UICoinEff* uICoinEff = nullptr;
  UIFreeCoins* uIFreeCoins = nullptr;
  ::uIPayResult* uIPayResult = nullptr;
  UITips* uITips = nullptr;
  UIExtraWords* uIExtraWords = nullptr;
  UIGameGuide* uIGameGuide = nullptr;
  UIGiftNewhand* uIGiftNewhand = nullptr;
  UIGiftVideoCoin* uIGiftVideoCoin = nullptr;
  UINet* uINet = nullptr;
  UIDictionary* uIDictionary = nullptr;
  UIAcademicTitle* uIAcademicTitle = nullptr;
  UITipsBanner* uITipsBanner = nullptr;
  UIPiggyBank* uIPiggyBank = nullptr;
  UIProtect* uIProtect = nullptr;
  UICombo* uICombo = nullptr;
  ExistingDBScript* existingDBScript = nullptr;
  UIButterfly* uIButterfly = nullptr;
  UIQuoteGame* uiQuoteGame = nullptr;
  UILevels_Challenge* uILevels_Challenge = nullptr;
  UIQuoteBg* uIQuoteBg = nullptr;
  ButterflyActivityBase* butterflyActivityBase = nullptr;
  UIBurtterflyMap* uIBurtterflyMap = nullptr;
  ::UIActivityNewPupa* UIActivityNewPupa = nullptr;
  UIActivityMapInfo* uIActivityMapInfo = nullptr;
  UIActivityEntry* uIActivityEntry = nullptr;
  UIActivityButterfly_Merge* uIActivityButterfly_Merge = nullptr;
  UIActivity1_Poster* uIActivity1_Poster = nullptr;
  UIRank* uIRank = nullptr;
  UIRankNew* uIRankNew = nullptr;
  UIAvatar* uIAvatar = nullptr;
  UIQuoteTutorial* uIQuoteTutorial = nullptr;
  UIEmail* uIEmail = nullptr;
  UIFBLogin* uIFBLogin = nullptr;
  UIPrompt_Facebook* uIPrompt_Facebook = nullptr;
  UISideBubbleTip* uISideBubbleTip = nullptr;
  UIPVP_Poster* uIPVP_Poster = nullptr;
  UIPVP_Rank* uIPVP_Rank = nullptr;
  UIPVP_PostEnd* uIPVP_PostEnd = nullptr;
  UIPVP_Reawards* uIPVP_Reawards = nullptr;
  UIDeleteConfirm* uIDeleteConfirm = nullptr;
  UIDeleteConfirmYES* uIDeleteConfirmYes = nullptr;
  UIDeleteConfirmDeleteData* uIDeleteConfirmDeleteData = nullptr;
  UIRestoreConfirm* uIRestoreConfirm = nullptr;

  Canvas* uiCanvas = nullptr;
  Canvas* quoteCanvas = nullptr;
  Canvas* activityCanvas = nullptr;
  Canvas* bgCanvas = nullptr;
  Node* homeBgRect = nullptr;  ///< Holds an `Image`.

  GameMap* gameMap = nullptr;
  QuoteWordPool* QuotePool = nullptr;
  // A pooled object is taken by moving it away from its pool, and given back by moving it there again.
  Node* blockPool = nullptr;
  Node* letterPool = nullptr;
  Node* flyTextPool = nullptr;
  Node* coinPool = nullptr;
  Template<Block> block;
  Template<GameLetter> gameLetter;
  Template<FlyText> flyText;
  Template<> coin;

  float mLoadingProgress = 0;  ///< 0 to 100.
  ScreenStack UIStack;
  PopUpSlot showPopUpIndex = PopUpSlot::Free;
  std::vector<LevelGift>& levelGifts = ::levelGifts();

  // The theme of the level being played, as `GameMap::returnLevlInfo` publishes it.
  std::string useLevelTitie;
  std::string useLevelSecTitle;
  Color useLevelColor;
  std::string useParticcaleName;
  std::string useImagePath;
  std::string useImageNextPath;
  Color useCircleColor;
  Color useGreetingColorLeft;
  Color useGreetingColorRight;
  Color useTextColor;
  Color useTipsBannerColor;

  Sprite leveTitleBg;  ///< The badge of the player's title.
  // By title.
  std::vector<Sprite> AcademicTitleSprite;
  std::vector<Sprite> UIAcademicTitleSprite;
  std::vector<std::string> AcademicTitleText;
  std::vector<int> AcademicTitleBriliance;
  // By row of five titles.
  std::vector<Sprite> UIAcademicTitleBkgSprite;
  std::vector<Sprite> UIAcademicTitleShadowSprite;
  std::vector<Color> AcademicTitleBkgClolor;
  std::vector<Color> AcademicTitleTextColor;

  std::vector<Sprite> avatarIcons;
  std::vector<std::string> kindsOfName;  ///< Of the butterflies, nine to a scene.
  std::vector<Sprite> Sprites;           ///< The sections' thumbnails.
  Color btnOriColore;

  std::vector<QuoteLevelData> quoteLevelDatas;
  std::vector<QuoteLevelData> quoteTutorialDatas;
  std::vector<std::vector<std::string>> firstBlankChars;
  /// Monthly region, world and friends, then the same three of all time.
  std::vector<std::vector<LeadBoardData>> leadBoardDatas_all;

  // The boot.
  void Init();
  Routine Loading();
  void GetConfigReady();
  void OnAdConfigReady(VelmoraSDK::AdConfig& config);
  void InitLeadboardDataList();
  void readBox();
  static std::vector<Sprite> GetAllGameBgSprite();
  static bool IsPad();
  static bool IsIphoneX();

  void starSendTag();
  void sendTag();

  void InitPool(int cells, int wheelLetters, int flyingLetters, int coins);
  /// The pool's first `count` objects, as they were left. They stay in the pool until they are moved away.
  std::vector<Block*> getBlockPool(int count);
  std::vector<GameLetter*> getLetterPool(int count);
  std::vector<FlyText*> getFlyTextPool(int count);
  std::vector<Node*> getCoinPool(int count);

  /// With ads removed nothing happens, and `whenDone` is not called either.
  void ShowAds(Callback whenDone = {});
  void ShowBanner();
  void ShowPayResult(const std::string& orderId);
  void showConnect();

  /// Takes the pop-up slot if it is free.
  bool takePopUpSlot(PopUpSlot owner);
  void freePopUpSlot() { showPopUpIndex = PopUpSlot::Free; }

  /// The title, -1 to 19, that the brilliance has earned. Also makes it the player's title.
  int returnUserTitleName(int brilliance);
  void certainTileSprite(int title);
  /// RRGGBB or RRGGBBAA, with or without "#" or "0x".
  static Color returnColor(std::string_view hex);
  /// Empty for an unknown name.
  Sprite GetGameThemeSmallImg(std::string_view name) const;

  /// Whether today is a later day than the one on which the daily gift was last collected.
  static bool isNewDay();
  /// A billion for an empty list.
  static int GetMinofList(const std::vector<int>& numbers);

  void openUICanves();
  void openActivityCanvas();
  void openQuoteCanvas();

  // Defined in quote/.
  void ReadQuoteLevelData();
  Routine DoReadLevelData();

  // Defined in online/.
  void GetMyLocation();
  std::string GetCountryNameWithISOCode(std::string_view code);
  void MonthAccumCheck();

  // Defined in butterfly/.
  int returnPupaType(int extra, std::string_view tag = {});
  int returnNum(int id, int activityCollect, std::string_view tag = {});

 protected:
  void awake() override;
  void update() override;

 private:
  void sendStartProperties();
  void sendTestGroups();
  void layOutScreens();
  void layOutForTablet();
  void growTree(int scene);
  void pressBack();

  float refreshTime = 0;
  bool starCount = false;
};

inline UIControl& ui() { return *UIControl::selfInstance(); }
