/*
 * Spreads the first showIndex labels round the circle; with 3, they stand at 90, 210 and 330
 * degrees.
 */
#include "classic/decor/textItem.h"

void textItem::setAnswer() {
  for (int index = 0; index < showIndex && index < std::ssize(levelLetter); ++index) {
    levelLetter[index]->node().setLocalPosition({engine::polar(angle, r), 0});
    const int wholeDegrees = 360 / showIndex;
    angle += static_cast<float>(wholeDegrees);
  }
}
