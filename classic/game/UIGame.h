#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/PuzzleScreen.h"
#include "classic/game/BoosterButton.h"
#include "engine/ui/Line.h"
#include "meta/shop/PiggyBank.h"

class Butterfly;
class FlyText;
class pupa;
class UIGameQuoteBtn;
struct GameLevel;

/// The screen of the classic game: one dialog that plays level after level, with boosters, extra words, the
/// events' widgets and the rewards of a win. Its sources are split by concern, in the order of this header.
class UIGame : public PuzzleScreen {
 public:
  /// What the rocket shows for one of its targets.
  struct RocketShot {
    Node* RocketRing = nullptr;
    engine::Line* rocketLine = nullptr;
    Node* rocketBlowUp = nullptr;
  };
  /// A curve of the piggy bank's coins.
  struct CoinPath {
    Node* control = nullptr;
    Node* end = nullptr;
  };

  UIGame() : PuzzleScreen("UIGame") {}

  // Around the board.
  Node* levelInfoObj = nullptr;
  Node* ban3Obj = nullptr;
  Button* btnDictionary = nullptr;
  Button* btnExtraWord = nullptr;
  Node* extraBadge = nullptr;
  Text* btnExtraWordText = nullptr;
  Animator* btnExtraAni = nullptr;
  /// The places of the extra-words button: in play, during the win, and on the victory panel.
  Node* UIGameThesaurusContent = nullptr;
  Node* UItempThesaurusContent = nullptr;
  Node* UIVictoryThesaurusContent = nullptr;
  std::vector<Image*> changeColoeImage;
  std::vector<Node*> hideParticale;

  // Boosters.
  Button* btnChange = nullptr;
  BoosterButton btnTip;
  BoosterButton btnHummer;
  BoosterButton btnRock;
  Animator* hintAni = nullptr;
  Animator* TipParticaleAni = nullptr;
  Node* HummerMask = nullptr;
  Node* hummerShade = nullptr;  ///< Takes over the mask's dimming, behind the board, and fades.
  Button* btnHummerCancle = nullptr;
  Node* RocketTrans = nullptr;
  Node* Rocket = nullptr;
  Animator* RocketAni = nullptr;
  std::array<RocketShot, 5> rocketShots;

  // The widgets of other features.
  Node* TimeGiftContent = nullptr;
  Animator* TimeRewardAni = nullptr;
  Node* pvpObj = nullptr;
  UIGameQuoteBtn* uIGameQuoteBtn = nullptr;
  Node* activityObj = nullptr;
  Text* activityText = nullptr;
  pupa* activityPupa = nullptr;
  Image* ButterflyBkg = nullptr;
  std::array<Sprite, 3> butterfyBkgs;
  Butterfly* victoryButterfly = nullptr;
  pupa* victoryPupa = nullptr;
  Node* activityBtnMask = nullptr;

  // The victory panel.
  Animator* uigameAni = nullptr;  ///< The dialog's own animator.
  Animator* uititleAni = nullptr;
  Image* academicBkg = nullptr;
  Button* btnUIAcademicTitle = nullptr;
  Button* btnDictionary2 = nullptr;
  Button* btnGameRank = nullptr;
  std::array<Sprite, 5> giftIcon;  ///< Coins, hint, hammer, rocket, bee.
  Text* GiftBox_Text = nullptr;
  Node* GoftBox_mIcon = nullptr;

  // Its piggy bank.
  Node* piggyObj = nullptr;
  Button* btnPiggBank = nullptr;
  Animator* PigAni = nullptr;
  Text* PigMoney = nullptr;
  /// The coins that `PigMoney` shows; none while it shows "FULL".
  std::optional<int> pigMoneyShown;
  Node* PiggyCoinObj = nullptr;
  Image* piggyImage = nullptr;
  PiggySprites pigs;
  Node* PigCoinContent = nullptr;
  std::array<Image*, 11> PigGold{};
  CoinPath pathIntoPig;
  std::array<CoinPath, 2> pathsOffPig;

  std::vector<std::string> Extra;  ///< The extra words found in this level.
  bool NextCanClick = false;
  bool needBigChapeter = false;  ///< The coming chapter card begins a new chapter.

  // The screen as a whole.
  void changeColorEvent() override;
  void changGiftIcon(int type);
  void readyToButterflyShow();
  void ButterflyBackToContiue();
  void btnExtraWordClick();
  void btnDictionaryClick();
  void btnDictionaryClick2();
  void btnUIAcademicTitleShow();
  void btnRankShow();
  void btnPiggyBankClick();
  void AddwordClickNum() { ++wordClickNum; }

  // Setting a level up, and taking it up again.
  void Init(int process) override;
  void InitBtn();
  void UpdatePromote();
  void updateActivity();

  // Boosters.
  void btnTipClick();
  void btnChangeClick();
  void btnHummerClick();
  void btnHummerBack(int index);
  void btnHummerCancleClick();
  void btnRockClick();
  /// Flies a cell's coin badge itself to the top bar, and then lets play go on.
  void SpecialCoinFly(int index);

  // The win. `cheatWinCheck` and `textTextTitle` are for developers.
  void cheatWinCheck();
  void textTextTitle();
  void victoryReadyToShow() override;
  void music_bill_well_played() override;
  void starGrowBrillance() override;
  void reloadTitleName(Sprite badge);
  void starGrowBar() override;
  void CollectExtar() override;
  void checkVictoryPupaAni() override;
  void btnActivityBtnCanclick();
  void btnNextCanClick() override;
  void aniStop() override;

  // The piggy bank.
  void refreshPiggyBank();
  void showPigMoney(std::optional<int> coins, std::string text);
  void checkPigBank() override;
  void starCollectPig();

  // The ways out.
  void btnNextClick() override;
  void starNext() override;
  void victoryToQuote();
  /// Leaves the theme for the quote chapter list, the quote tutorial or the next quote.
  void enterQuoteMode();
  void victoryToQuoteAniEnd() { setActive(false); }
  void btnBackClick() override;

 protected:
  void awake() override;
  void update() override;
  void onPause(bool paused) override;
  void BeforeShow() override;
  void wordSwiped(const std::string& word) override { FindAnswer(word); }
  void TextAnimEnd() override;

 private:
  /// A counter of the level, and its key in the player record.
  struct Statistic {
    const char* key;
    int& count;
  };

  static constexpr float extarFlyTime = 0.68f;

  void openDictionary(int sceneType, const std::vector<std::string>& words);
  void changeGameColor();
  void changeHomeColor();
  std::array<Statistic, 9> statistics();
  void loadStatistics();
  void storeStatistics();
  void nudgeWhenIdle();

  void resetForLevel(int process);
  void layOutLevel(const GameLevel& level);
  void InitActivity();
  void OpenTimeWardGift();
  void showTip(int type);
  void showCoinLetterTip();
  void offerGifts();
  void drawRankNotice();
  bool rankNoticeDue() const;

  /// Says whether the level was resumed.
  bool checkData();
  void reportStart(const char* startType) const;
  void restoreBoard();
  void setAnswerToDic();
  void InitActivityBlock();
  void placeNewPupas();
  /// The cells of the words that may carry a pupa: all but the special word.
  std::vector<std::vector<Block*>> pupaWords() const;
  /// The most pupas that the board can hold: one to a word, on a cell of its own.
  int pupaCapacity() const;
  /// Drops the pupas listed twice, on no cell, or beyond the count.
  void keepPupasOnTheBoard(std::vector<int>& cells) const;
  /// Whether a saved extra word is one that the wheel makes and the level takes as extra.
  bool canBeExtraWord(const std::string& word) const;
  /// Drops the saved extra words listed twice, or that no swipe on this wheel could have found.
  void keepExtraWordsOfTheWheel(std::vector<std::string>& words) const;

  /// The word is empty after a booster, and when the finger touched no letter.
  void FindAnswer(const std::string& word);
  void repeatBoardWord(int answer);
  void acceptBoardWord(int answer);
  void addFoundWord(int answer);
  bool isNewExtraWord(const std::string& word) const;
  void acceptExtraWord(const std::string& word);
  void repeatExtra();
  void refuseWord(const std::string& word);
  void updateExtra();
  void showExtraCount(int count);
  void moveExtraButtonTo(Node& place);

  void creFlyText(int answer);
  Tween flyLetter(FlyText& letter, Block& cell);
  void creExtarFlyText(const std::string& word);
  void initComboo();
  void checkComboo(int answer);
  float rowDelay(const Block& cell) const;
  /// Credits what a cell carries at the moment it is earned; the flights that follow only show it.
  void claimPrizes(const Block& cell);
  void claimPupa(const Block& cell);
  void flyPupa(Block& cell);
  void flyCoin(const Block& cell, float delay);

  bool acceptsBooster() const;
  void offerShop();
  void countBoosterPress();
  void reportBoosterUse(const char* event, std::size_t cellCount) const;
  void saveReveals(const std::vector<Block*>& cells);
  void reveal(Block& cell);
  void beginBooster();
  void endBooster();
  void strikeRandomCell();
  Routine strike(Block* cell);

  void aimHammer();
  void putHammerAway();
  void HummerInit();
  void launchRocket();
  void InitRock();
  void RocketComplete();
  Routine starRockShow(std::size_t index, bool isLast);

  Routine starBee();
  std::vector<int> chooseBeeWords();
  void flyBee(int bee, int answer);
  void visitBeeWord(Node& bee, int answer);
  void setBeeChange(Block& cell, Block::Type type);
  void BeeComplete();

  void WinCheck();
  float starGroupCheck(bool playAni);
  float groupCheck(bool playAni);
  void reportWin();
  void beginVictory();
  void settleRevealedCells();
  Routine testPromoteEffect();
  void passLevel(bool withIntroductions);
  void introduceFeatures();

  void checkVictoryButterfly();
  void greetTitle();
  void addBarSizeData();
  void flyExtraCoin(Node& coin, int place);
  void ExtarCallbackNum();

  void updatePiggyBankText();
  void PigGoldInit();
  void CreGoldMove();
  void dropCoinIntoPig(int index, int shownAmount);
  void bounceCoinOffPig(int index);
  void PigIsEnd2(int index, int shownAmount);
  void PigIsEnd(int index);
  void PigShowck();
  void countUpPiggy(int from);
  void piggyCoinDone(int index, const char* triggerWhenFull);

  bool acceptExit();
  bool giftHoldsCoins() const;
  void UiThemeChaptor();
  void settleCoins();
  void victoryGiftQuoteAni();
  void QuicklyAllblockOut(float speedRate);

  // The level's statistics.
  int palyGameTime = 0;
  int wrongWordTime = 0;
  int hintNum = 0;
  int hummerNum = 0;
  int rocketNum = 0;
  int changeNum = 0;
  int DicNum = 0;
  int boundWordNum = 0;
  int wordClickNum = 0;
  float spaceTime = 0;  ///< The part of a second not yet in `palyGameTime`.
  float Stoptime = 0;   ///< Since the last word check.

  const GameLevel* level_ = nullptr;
  Callback btnDelegate;  ///< The first-time tip that is due once the board stands.
  bool ban3 = true;      ///< No answer has three letters, so no extra word may.
  bool enShowComboo = false;
  bool promoteEffectMode = false;  ///< Words whose letters are all revealed complete themselves.
  int lastIndex = -1;              ///< The answer that landed last.
  int repeatExtraWord = 0;
  int usePropTimesInSameLevel = 0;
  std::vector<Block*> rockyRingtarPos;
  int beenum = 0;
  int beeCallBacknum = 0;

  bool isActivity = false;       ///< The butterfly event runs in this level.
  int specialInAnserIndex = -1;  ///< The last answer with a coin cell of the level's own.
  int pupaNum = -1;
  int pupaType = 0;

  bool needChange = false;  ///< The win has earned a new title.
  int nextIndexTitle = 0;
  bool showRankTips = false;
  int ExtarCallback = 0;  ///< Extra-word coins that have arrived.
};
