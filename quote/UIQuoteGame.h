#pragma once

#include <string_view>

#include "classic/game/BoosterButton.h"
#include "quote/QuoteScreen.h"

/// The screen on which quote levels are played. The player's new level is saved blank by blank and hint by
/// hint; a replay leaves no trace until it is won.
class UIQuoteGame : public QuoteScreen {
 public:
  UIQuoteGame() : QuoteScreen("UIQuoteGame") {}

  Button* exitBtn = nullptr;
  Button* levelBtn = nullptr;
  Button* changeLetterBtn = nullptr;
  BoosterButton hintBtn;
  Node* HintParticle = nullptr;
  Animator* HintParticleAnim = nullptr;
  Node* pvpBtn = nullptr;

  /// Opens the player's new level, in the tutorial the first time, and reports that as `event`. Without such
  /// a level it opens the chapter list.
  void enter(std::string_view event);
  /// Shows the screen and has it build the record's current level.
  void showCurrentLevel();
  /// Builds the level once the opening clip is ready for it.
  Routine DoInitGame(int process);
  /// Builds it at once, in place of the one in play.
  void GotoLevel(int levelIndex);
  static void ShowQuoteGuide();
  /// Starts the player's classic level; `startType` tells analytics from where.
  static void startClassicGame(std::string_view startType);

  /// Unlocks the next chapter.
  static void SetQuoteUnlockLevelCount();

  void ClearGameFiled() override;
  void InitNextGame() override;

  // For developers.
  static Routine DoChecklevel();
  /// Logs the blanks whose plate holds other letters than their answer.
  static Routine CheckData();

 protected:
  void awake() override;
  void onPause(bool paused) override;
  void onWrongAnswer() override { ++quoteWrong; }
  void onRightAnswer() override;
  void GoNextLevel() override;

 private:
  void InitGameField(int levelProcess);
  void reportStart(int level) const;
  void resumeProgress();
  void SetLevelTxt(int levelProcess);
  void storeStatistics();
  void ExitClick();
  void GoLevelClick();

  void ChangeLetterPosClick();
  void HintClick();
  void UpdatePromote();
  void giveHint();
  void flyHint(Text& letter);
  void hintLanded();
  /// Before the current blank shows its answer; `moveOn` follows once it does.
  void creditSolvedBlank();
  void saveBlank(bool solved, int hints);
  void moveOn();

  /// Credits the win. The celebration follows once the last blank shows its answer.
  void GameWin();
  static void ADsShowJudge();
  static void advanceProgress();
  void celebrate();
  Routine DoCoinFly(float dua, float delay);

  bool _isInOldLevel = false;
};
