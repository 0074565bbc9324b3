#pragma once

#include <string>

#include "classic/PuzzleScreen.h"

/// The first level, played behind a dimming mask with bubbles that name the word to swipe. It has no
/// boosters, extra words or resume. The script expects WHO in cells 0 to 2, crossed by HOW in cells 3 to 5.
class UIGameGuide : public PuzzleScreen {
 public:
  /// A speech bubble, with the hand that shows its word.
  struct Bubble {
    Node* node = nullptr;
    Text* text = nullptr;
  };

  static constexpr const char* stackName = "UIGameGuide";
  static constexpr const char* firstWord = "WHO";
  static constexpr const char* secondWord = "HOW";

  UIGameGuide() : PuzzleScreen(stackName) {}

  /// Whether the player's next level is the first one, still to be played here.
  static bool isDue();

  Image* guideMask = nullptr;  ///< Among the cells: it dims those that come before it.
  Bubble GameGuide;            ///< For the first word.
  Bubble GameGuide2;
  Node* btnExtra = nullptr;
  Text* extraText = nullptr;

  /// Shows the screen and plays the first level from its start.
  void open();
  void Init(int process) override;
  void btnNextClick() override;
  void btnBackClick() override;

  // Clip events.
  void starGrowBrillance() override { startRoutine(getBrillance()); }
  void starNext() override;

  /// The rewards counted up at leisure, for a victory clip that has no events of its own for them.
  Routine starVictoryGrow();
  /// The world position of the cell at a column and row; zero when there is none.
  Vec3 returnBeePos(Vec2 position) const;
  /// Orders two cells by their rows: -1, 0 or 1.
  static int sortVec2(const Block& one, const Block& other);

 protected:
  void BeforeShow() override;
  void wordSwiped(const std::string& word) override { FindAnswer(word); }

 private:
  void layOutLevel();
  void dimScreen();
  void guideStep1();
  void guideStep2();
  void wordBubbles(std::string_view opening);
  void hideBubbles();

  void FindAnswer(const std::string& word);
  void acceptWord(int answer);
  void creFlyText(int answer);
  void flyTextCallBack(int answer);
  void WinCheck();
  void liftMask();

  Routine getBrillance(int frames = 20);
  void UiThemeChaptor();

  bool leaving_ = false;  ///< "Next" has been pressed.
};
