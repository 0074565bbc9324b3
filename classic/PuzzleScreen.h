#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/board/Block.h"
#include "classic/wheel/LetterWheel.h"
#include "foundation/UIDialog.h"
#include "shell/TouchBase.h"

class Board;
class WordPreview;

/// What the game screen and its tutorial share: a board and a wheel under the finger, and the victory panel
/// that follows. The screen's one animator plays the entry, the victory and the ways out, and its clips call
/// the members marked as clip events.
class PuzzleScreen : public VelmoraGame::UIDialog {
 public:
  enum class GameState { Pause, Play, victory, promote };

  static constexpr Vec2 fullBarSize{930, 60};

  TouchBase* touchBase = nullptr;
  Board* board = nullptr;
  LetterWheel* wheel = nullptr;
  WordPreview* preview = nullptr;
  Text* Title = nullptr;
  Text* SecTitle = nullptr;
  Button* btnBack = nullptr;
  Node* Mask = nullptr;         ///< Keeps taps from the screen.
  Node* aniObjState = nullptr;  ///< The entry clip shows it when a level may be loaded.

  Text* VictoryText = nullptr;
  Text* brillanceText = nullptr;
  Text* BarText = nullptr;
  Node* barSize = nullptr;
  Image* GiftImage = nullptr;
  Button* btnNext = nullptr;
  Text* btnNextText = nullptr;

  GameState gameState = GameState::Pause;
  int nowlevel = -1;
  bool isNew = false;     ///< The level won was the player's new one.
  bool giftOpen = false;  ///< The win opens a gift box.
  bool needChapter = false;

  void GameIn() { gameState = GameState::Play; }
  void GameExit() { gameState = GameState::Pause; }
  void GameVictory() { gameState = GameState::victory; }
  bool isGamePlay() const { return gameState == GameState::Play; }
  /// Whether a swipe would count now.
  bool takesSwipes() const;
  /// Whether something of another screen would take a press there.
  bool coveredAt(Vec2 pixel) const { return touchBase->coveredAt(pixel); }
  int returnAnswerCount() const;

  /// Load the player's current level, or the given one, once the entry clip is ready for it.
  Routine InitNewGame();
  Routine InitLevelNewGame(int level);
  virtual void Init(int process) = 0;

  virtual void btnNextClick() = 0;
  virtual void btnBackClick() = 0;

  // Clip events, in the order in which they come.
  void gameInComplete();
  virtual void changeColorEvent();
  void updateTipLetter();
  /// Flies the board out and fills the panel, which comes in after it.
  virtual void victoryReadyToShow();
  virtual void music_bill_well_played();
  virtual void starGrowBrillance() = 0;
  virtual void checkPigBank() {}
  virtual void starGrowBar();
  virtual void CollectExtar() {}
  virtual void checkVictoryPupaAni() {}
  void GiftOpenNext();
  /// Comes when the next button is in; on a gift level `aniStop` comes instead.
  virtual void btnNextCanClick() {}
  virtual void aniStop();
  virtual void starNext() = 0;

  void aniPlay();
  /// The fly-out, ending in `TextAnimEnd`.
  void AllblockOut(float speedRate);
  /// Gives the cells and the letters back to their pools.
  void clearData();
  /// The same two steps, for a clip to call.
  void BtnBackBlockAni() { AllblockOut(1); }
  void btnBackBlcokAniFinish() { clearData(); }

 protected:
  /// `stackName` is the screen's name on the UI stack.
  explicit PuzzleScreen(std::string stackName) : stackName_(std::move(stackName)) {}

  void awake() override;
  void update() override;
  void BeforeShow() override;

  /// The finger has been lifted from `word`, which may be empty.
  virtual void wordSwiped(const std::string& word) = 0;
  /// The board has flown out.
  virtual void TextAnimEnd();

  /// The answers found so far. The list is the record's, so that they outlast the run.
  static std::vector<std::string>& operaAnswer();
  /// The board's colours in the published theme: its tiles take the wheel's colour, and the ink that reads on
  /// it.
  static Block::Colors sectionCellColors();
  /// Sets `nowlevel`, the headings and the preview's colours for a level of the published theme.
  void showHeadings(int process);
  /// Marks the open cells when a single answer is missing.
  void hintAtLastWord();
  /// Starts the clips that lead to `victoryReadyToShow`.
  void playVictory();
  /// Grows the gift bar by one level, evenly, and then asks for a rating.
  Routine getBar();
  void askForRating();
  float barGoal() const;
  void setBarWidth(float width);
  /// Fills the chapter card for a level that follows `nowlevel`; `bigChapter` names its headline.
  void fillChapterCard(int bigChapter, int chapter, int section);
  /// For a next level without a card.
  void refreshTheme();
  /// Closes the screen and shows the home screen; `onClosed` runs in between.
  void closeToHome(Callback onClosed = {});
  Routine DoWaitFor(float time, Callback callback);

 private:
  void OnTouched(TouchBase::TouchBaseType type, Vec2 pixel);
  void followFinger(Vec2 finger);
  /// Drops the letters selected, without a word check.
  void letGo();
  void VictoryInit();

  std::string stackName_;
  bool pressedElsewhere_ = false;
  float space = 0;  ///< The width of one level on the gift bar.
};
