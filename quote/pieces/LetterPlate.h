#pragma once

#include <string>
#include <vector>

#include "classic/wheel/LetterWheel.h"

class CycleLayout;

/// The ring of letters that belongs to one blank.
class LetterPlate : public Component {
 public:
  CycleLayout* cycle = nullptr;
  std::vector<GameLetter*> gameLetters;

  /// The thickness of the line, the letters' scale and the finger's reach on a plate of that many letters.
  static float CalucatorTextLength(int letterCount);
  static float CalculatorTextScale(int letterCount);
  static float reachFor(int letterCount);

  int letterCount() const { return static_cast<int>(gameLetters.size()); }

  /// Takes letters from the pool and sets them round.
  void InitSelf(const std::vector<std::string>& letters, const LetterWheel::Colors& colors);
  void RecycleLetters();
  void ClearSelf() { gameLetters.clear(); }

  /// Makes each letter's present place its home.
  void SetLettersPos();
  void LettertoZero();
  /// The letters move out to their homes, or in to the centre.
  void Bloom(Callback done);
  void PackUp(Callback done);
  /// Some of two or more letters each move to the place of the next. Their homes stay.
  Routine DoChangeLetterPos(Callback done);
};
