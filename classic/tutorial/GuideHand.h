#pragma once

#include <string>
#include <vector>

#include "engine/ui/Line.h"
#include "foundation/Engine.h"

class LetterWheel;

/// Shows how a word is swiped, over and over: a hand comes down on its first letter, and draws a line through
/// the others. A clip moves it; its nodes are placed from the wheel's centre.
class GuideHand : public Component {
 public:
  GuideHand(const LetterWheel& wheel, std::string word) : wheel_(wheel), word_(std::move(word)) {}

  Node* hand = nullptr;  ///< Its pivot is the fingertip.
  engine::Line* trail = nullptr;
  std::vector<Node*> rings;  ///< One for each letter, shown as the hand reaches it.

  /// Puts the fingertip on the word's way: 0 is its first letter, 1.5 halfway from the second to the third.
  void moveTo(float progress);

 private:
  std::vector<Vec2> letterPlaces() const;

  const LetterWheel& wheel_;
  std::string word_;
};
