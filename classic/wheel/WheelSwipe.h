#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

class GameLetter;

/// Turns a finger's way over a ring of letters into a word, with the letters' looks, sounds and lines.
/// Points are in the world.
class WheelSwipe {
 public:
  struct Rules {
    float maxFingerDis = 0.28f;  ///< How near the finger must come to a letter.
    /// Coming back to any selected letter drops those after it; otherwise only the one before the last does.
    bool backtracksFreely = false;
    /// The line goes on to the finger even when every letter is selected.
    bool trailsWhenFull = true;
  };

  Rules rules;

  /// Begins anew on these letters, with nothing selected.
  void use(std::vector<GameLetter*> letters);

  /// One step of a swipe. True when the word has changed.
  bool HoldTouch(Vec2 finger);
  /// Lets go of the letters and returns their word.
  std::string EndTouch();

  const std::string& touchText() const { return touchText_; }
  /// Whether a line runs to the finger.
  bool trailing() const;
  int letterNum() const { return static_cast<int>(saveIndex.size()); }

 private:
  void visit(Vec2 finger);
  void select(int index);
  void comeBackTo(int index);
  void DarwLine(Vec2 finger);
  void LineConnect(int from, int to);
  GameLetter& letter(int index) const { return *gameLetters[static_cast<std::size_t>(index)]; }

  std::vector<GameLetter*> gameLetters;
  std::vector<int> saveIndex;
  std::string touchText_;
};
