#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "foundation/Engine.h"

/// The room that a word takes in the font of `text`.
inline float CalculateLengthOfText(std::string_view word, const Text& text) {
  return std::round(text.widthOf(word)) + 5;
}

/// Shows the word, in a node just wide enough for it.
inline void setWord(Text& text, const std::string& word) {
  text.text = word;
  text.node().sizeDelta.x = CalculateLengthOfText(word, text);
}

/// The world position of a character of a one-line text: a text of that character alone covers it from there.
inline Vec3 GetPosAtText(const Text& text, std::size_t index) {
  const std::vector<engine::Rect> boxes = text.characterBoxes();
  return text.node().toWorld({index < boxes.size() ? boxes[index].centre().x : 0, 0, 0});
}
