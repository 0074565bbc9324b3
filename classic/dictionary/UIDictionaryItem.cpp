#include "classic/dictionary/UIDictionaryItem.h"

#include "engine/device/Strings.h"

void UIDictionaryItem::Init(const std::string& definition, std::string headword) {
  word = std::move(headword);
  // The heading needs markup, but the definition must not be able to open a tag.
  info->text = fmt::format("<size=86>{}</size>\n{}", word, engine::replaceAll(definition, "<", "‹"));

  const float margin = -info->node().anchoredPosition.y;
  const float view = textRect->parent()->size().y;
  const bool clearsPicture = fitInto(view - pictureTop);
  if (!clearsPicture) fitInto(view - margin);
  if (picture) picture->setActive(clearsPicture);

  // At least as high as its view, so that a drag anywhere on the page lands on it.
  textRect->sizeDelta.y = std::max(info->preferredSize().y + 2 * margin, view);
  textRect->anchoredPosition = Vec2{0};
}

bool UIDictionaryItem::fitInto(float height) {
  const float room = height + info->node().anchoredPosition.y;
  constexpr float step = 2;
  for (float size = largestSize;; size = std::max(size - step, smallestSize)) {
    info->fontSize = size;
    if (info->preferredSize().y <= room) return true;
    if (size == smallestSize) return false;
  }
}
