#pragma once

#include <string>
#include <vector>

#include "classic/wheel/WheelSwipe.h"
#include "foundation/UIDialog.h"
#include "quote/QuoteLevelData.h"
#include "shell/TouchBase.h"

class IrregularGridLayout;
class LetterPlate;
class QuoteAnswer;
class UnderLine;
class VictoryQuoteContainer;
class WordPreview;

enum class QuoteGameState {
  PLAY = 0,
  PAUSE = 1,  ///< Something is moving, and input waits for it.
  VICTORY = 2,
  NOTREADY = 4,  ///< No level is built.
};

/// What the quote screen and its tutorial share: a quotation with blanks, the current blank's plate under
/// the finger, and the victory panel. The screen's clips call the members marked as clip events.
class QuoteScreen : public VelmoraGame::UIDialog {
 public:
  static constexpr Color quoteColor = Color::hex(0x1A74EE);

  TouchBase* touchBase = nullptr;
  /// The opening clip shows it once it stands in its final place: a build keeps world positions.
  Node* GameFieldObj = nullptr;
  Text* levelText = nullptr;
  IrregularGridLayout* quoteWordContainer = nullptr;
  Image* plateCircle = nullptr;
  Image* touchPoint = nullptr;  ///< Follows the finger, and shows as the tip of the line.
  WordPreview* preview = nullptr;
  Node* underLineFather = nullptr;
  Node* letterPlateFather = nullptr;
  Node* flyTextFather = nullptr;
  Node* tipTextFather = nullptr;

  Node* VictoryObj = nullptr;
  Text* victoryLevelText = nullptr;
  VictoryQuoteContainer* victoryQuoteContainer = nullptr;
  Text* brillianceText = nullptr;
  Button* nextBtn = nullptr;
  Text* nextLevelText = nullptr;

  QuoteGameState gameState = QuoteGameState::NOTREADY;

  /// Whether every unlocked level is solved.
  static bool IsLevelOutBorder();

  const Quotation& quotation() const { return quote_; }
  const std::vector<QuoteAnswer*>& blanks() const { return _curAnswerItems; }
  /// -1 and null while there is no current blank.
  int blankIndex() const { return _blankIndex; }
  LetterPlate* currentPlate() const { return _blankIndex < 0 ? nullptr : letterPlates[_blankIndex]; }
  /// Whether a swipe would count now.
  bool takesSwipes() const;

  void SwitchCurBlank(int index);
  /// Gives every piece back to its pool.
  virtual void ClearGameFiled();

  // Clip events, in the order in which they come.
  void UpdateTipLetter();
  void GametoVictoryEvent();
  static void MusicVictoryIn();
  static void MusicBrillianceIn();
  void BrillianceJump();
  static void MusicNextBtnIn();
  virtual void InitNextGame() = 0;

 protected:
  /// `stackName` is the screen's name on the UI stack.
  explicit QuoteScreen(std::string stackName) : stackName_(std::move(stackName)) {}

  void awake() override;
  void update() override;
  void BeforeShow() override;
  void BeforeClose() override;
  void AfterClose() override;

  virtual void onWrongAnswer() {}
  /// The current blank has been spelled; `flyAnswerIn` takes the letters there.
  virtual void onRightAnswer() = 0;
  virtual void GoNextLevel();

  /// Tints the top bar, and takes up the statistics where the record left them.
  void beginVisit();
  /// Sets the level out with every blank open and none current.
  void layOut(const QuoteLevelData& level, float plateAlpha);
  void beginPlay();
  bool allCovered() const { return firstOpenBlank() < 0; }
  int firstOpenBlank() const;
  QuoteAnswer& currentBlank() const { return *_curAnswerItems.at(_blankIndex); }
  /// Covers the current blank once the letters have landed in it.
  void flyAnswerIn(Callback landed);
  /// Reports the win, before the record's progress moves on, and ends the level's statistics.
  void reportVictory();
  void enterVictory();
  /// Leaves the screen at once, with the backdrop as it is and the top bar showing.
  void vanish();

  // Of the level in play, but for the shuffles, which are of the whole run.
  int quoteTips = 0;
  int quoteWrong = 0;
  int quotePlayTime = 0;
  int quoteChange = 0;

 private:
  struct FlyingLetter {
    std::string letter;
    Vec3 start;
  };

  void layOutWords();
  void layOutPlates();
  void fillVictoryPanel();
  Routine DoFitVictoryQuote();

  void OnTouched(TouchBase::TouchBaseType type, Vec2 pixel);
  void HoldTouch(Vec2 finger);
  void EndTouch();
  /// Drops the letters selected, without an answer check.
  void letGo();
  void FindAnswer(const std::string& word);
  void SetSelectTxtCharPos();
  Routine DoTextFly(Callback landed);
  void SetCurLetterPlate(int index, bool isInit);
  void SetUnderLineShake(int index);

  std::string stackName_;
  Quotation quote_;
  std::vector<Text*> _curWordItems;
  // By blank.
  std::vector<QuoteAnswer*> _curAnswerItems;
  std::vector<UnderLine*> _underLines;
  std::vector<LetterPlate*> letterPlates;
  int _blankIndex = -1;

  WheelSwipe swipe_;
  bool pressCounts_ = false;
  std::vector<FlyingLetter> selection_;  ///< Of the answer just accepted.
  std::vector<Text*> flyTextItemList;
  float timeSpace = 0;  ///< Towards the next second of play.
  bool nextOffered_ = false;
};
