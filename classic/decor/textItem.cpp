#include "classic/decor/textItem.h"

void textItem::setAnswer() {
  for (int index = 0; index < showIndex && index < std::ssize(levelLetter); ++index) {
    levelLetter[index]->node().setLocalPosition({engine::polar(angle, r), 0});
    angle += static_cast<float>(360 / showIndex);
  }
}
