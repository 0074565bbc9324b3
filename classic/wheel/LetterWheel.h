#pragma once

#include <string>
#include <vector>

#include "classic/wheel/WheelSwipe.h"

/// The ring of letters of a classic level. Its node is the letters' parent.
class LetterWheel : public Component {
 public:
  struct Shape {
    float letterScale;
    float Linelength;  ///< The thickness of the line.
    float radius;
    float maxFingerDis;
  };
  struct Colors {
    Color selection;  ///< Of the discs and the line.
    Color normalText;
    Color selectedText;
  };

  Image* useCircle = nullptr;
  Image* hub = nullptr;  ///< An ornament for the room that few letters leave.
  /// Follows the finger, and shows as the tip of the line.
  Image* TouchPos = nullptr;

  std::vector<GameLetter*> gameLetters;
  WheelSwipe swipe;

  static Shape shapeFor(int letterCount);

  /// Takes letters from the pool and sets them round, anticlockwise from the top.
  void layOut(const std::vector<std::string>& letters, const Shape& shape, const Colors& colors);
  /// Gives the letters back.
  void clear();
  /// Makes each letter's present place its home.
  void rememberHomes();
  /// Lets some pairs of letters change places.
  void shuffle();
};
