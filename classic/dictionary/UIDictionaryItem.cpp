#include "classic/dictionary/UIDictionaryItem.h"

#include "engine/device/Strings.h"

void UIDictionaryItem::Init(const std::string& definition, std::string headword) {
  word = std::move(headword);
  // The heading needs markup, but the definition must not be able to open a tag.
  info->text = fmt::format("<size=86>{}</size>\n{}", word, engine::replaceAll(definition, "<", "‹"));

  // At least as high as its view, so that a drag anywhere on the page lands on it.
  const float margin = -info->node().anchoredPosition.y;
  textRect->sizeDelta.y = std::max(info->preferredSize().y + 2 * margin, textRect->parent()->size().y);
  textRect->anchoredPosition = Vec2{0};
}
