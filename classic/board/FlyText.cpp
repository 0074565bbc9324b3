/*
 * Dresses a pooled tile with text, colours and size for its flight, and hands it back to the pool
 * afterwards.
 */
#include "classic/board/FlyText.h"

#include "shell/UIControl.h"

float FlyText::startOffset(int place, int length) {
  if (length == 1) return 0;
  const int half = length / 2;
  // Four letters start at -110, -30, 50 and 130, three at -106, -20 and 66.
  return static_cast<float>(length % 2 == 0 ? 50 - half * 80 + place * 80 : -half * 84 - 22 + place * 86);
}

void FlyText::prepare(Node& parent, std::string text, float offset) {
  node().setParent(parent, Keep::Local);
  node().setScale(1);
  node().anchoredPosition = {offset, 0};
  showText->text = std::move(text);
  showText->color = ui().useTextColor;
  tile->color = ui().useLevelColor;
  setFontSize(baseFontSize);
}

void FlyText::setFontSize(float size) {
  constexpr float tileSide = 94;
  constexpr float furtherLetter = 58;
  const float scale = size / baseFontSize;
  // The text must not be empty, as size() - 1 would wrap round. Three letters make the tile 94 + 2
  // * 58 = 210 wide before scaling.
  const auto furtherLetters = static_cast<float>(showText->text.size() - 1);
  tile->node().sizeDelta = {tileSide + furtherLetter * furtherLetters, tile->node().sizeDelta.y};
  // Scaling the tile, with the text on it, spares the font a new size in every frame.
  tile->node().setScale(scale);
}

void FlyText::returnToPool() {
  setActive(false);
  node().setParent(*ui().flyTextPool, Keep::Local);
}
