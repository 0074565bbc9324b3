#pragma once

#include <array>
#include <vector>

#include "quote/QuoteScreen.h"

/// The first quote level, with a finger that traces the answer over and over. The first right answer wins it.
class UIQuoteTutorial : public QuoteScreen {
 public:
  static constexpr std::size_t lineCount = 3;

  UIQuoteTutorial() : QuoteScreen("UIQuoteTutorial") {}

  Image* guideMask = nullptr;
  Node* guideObj = nullptr;
  Node* guideWindow = nullptr;
  // These move in the plate's space. A line has its pivot at its left end, and its fill covers it.
  Node* finger = nullptr;
  std::array<Node*, lineCount> lineGuides{};
  std::array<Image*, lineCount> lineGuideFill{};

  /// Builds the level once the opening clip is ready for it.
  Routine DoInitTutorail();
  void InitNextGame() override;

 protected:
  void onRightAnswer() override { GameWin(); }

 private:
  void InitGameField();
  void SetGuideLetters(const std::string& answer);
  Routine SetGuideLineandFinger();
  void layOutGuideLines();
  Routine DoFingerGo();
  void emptyGuideLines();
  void stopGuide();
  void GameWin();

  std::vector<Vec3> guideLetters;  ///< Where the answer's letters lie on the plate.
  RoutineHandle guide_;
};
