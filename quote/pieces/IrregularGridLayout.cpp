/*
 * Places items left to right by the width that remains, and opens a new line when the next does
 * not fit.
 */
#include "quote/pieces/IrregularGridLayout.h"

namespace {

constexpr float sideMargin = 15;

}  // namespace

void IrregularGridLayout::RecoverySelf() {
  node().sizeDelta = {selfWidth + 2 * sideMargin, selfHeight};
  restWidth = 0;
  lineIndex = 0;
}

void IrregularGridLayout::AddItem(Node& item, bool clings) {
  const Vec2 size = item.sizeDelta;
  const float lineHeight = size.y + SpaceY;
  if (clings) {
    // Takes back the gap left after the item before.
    restWidth += SpaceX;
  } else if (restWidth < size.x + horizontalOffset) {
    ++lineIndex;
    restWidth = selfWidth;
    node().sizeDelta.y += lineHeight;
  }
  item.setParent(node(), Keep::Local);
  item.setAnchors({0, 1});
  item.pivot = {0, 0.5f};
  item.anchoredPosition = {sideMargin + horizontalOffset + selfWidth - restWidth,
                           size.y / 2 - lineHeight * static_cast<float>(lineIndex)};
  restWidth -= size.x + SpaceX;
}
