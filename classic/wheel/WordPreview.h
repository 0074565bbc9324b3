#pragma once

#include <string>

#include "foundation/Engine.h"

/// The plate above a wheel that shows the word being swiped.
class WordPreview : public Component {
 public:
  Image* TipLetter = nullptr;  ///< The plate.
  Text* tipLetterText = nullptr;
  /// "Idle" shows the plate; "Win", "Wrong" and "Repeat" take it away, each in its manner.
  Animator* TipAni = nullptr;
  /// Holds the letters that fly from here, which do not fade with the plate.
  Node* flights = nullptr;

  float TipWidth = 100;
  float letterWidth = 76;

  /// Sizes the plate to the word; the empty word leaves nothing.
  void show(const std::string& word);
  void dropFlights();
};
