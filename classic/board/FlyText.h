#pragma once

#include <string>

#include "foundation/Engine.h"

/// A letter, or a whole extra word, on its way from the word preview. Pooled.
class FlyText : public Component {
 public:
  /// At this font size a letter is as large as a cell at scale 1.
  static constexpr float baseFontSize = 120;

  Text* showText = nullptr;
  Image* tile = nullptr;
  int index = 0;  ///< The letter's place in its word.

  /// Where letter `place` of a word of `length` letters sets out, from the middle of the preview.
  static float startOffset(int place, int length);

  /// Puts it under `parent`, `offset` right of the middle, at the base size and in the level's colours.
  void prepare(Node& parent, std::string text, float offset);
  void setFontSize(float size);
  void returnToPool();
};
