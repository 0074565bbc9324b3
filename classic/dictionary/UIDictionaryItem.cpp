#include "classic/dictionary/UIDictionaryItem.h"

#include <functional>
#include <optional>

#include "engine/device/Strings.h"

namespace {

constexpr float sizeStep = 2;

/// The last of `count` steps for which `fits` holds, where it holds for a prefix of them: found by halves,
/// trying the last step first, since most definitions fit at the largest size.
std::optional<int> lastFitting(int count, const std::function<bool(int)>& fits) {
  int failing = count - 1;
  if (fits(failing)) return failing;
  if (!fits(0)) return std::nullopt;
  int fitting = 0;
  while (failing - fitting > 1) {
    const int middle = (fitting + failing) / 2;
    (fits(middle) ? fitting : failing) = middle;
  }
  return fitting;
}

}  // namespace

void UIDictionaryItem::Init(const std::string& definition, std::string headword) {
  word = std::move(headword);
  // The heading needs markup, but the definition must not be able to open a tag.
  info->text = fmt::format("<size=86>{}</size>\n{}", word, engine::replaceAll(definition, "<", "‹"));
  textRect->anchoredPosition = Vec2{0};
  // Fitted before it is drawn, but not while the panel is away: the win fills it with every word found.
  fitted_ = false;
}

void UIDictionaryItem::lateUpdate() {
  if (!fitted_ && nearView()) fit();
}

bool UIDictionaryItem::nearView() const {
  const float offset = node().anchoredPosition.x + node().parent()->anchoredPosition.x;
  return std::abs(offset) < 1.5f * node().size().x;
}

void UIDictionaryItem::fit() {
  fitted_ = true;
  // Each size is laid out at most once, whichever room it is tried against.
  const int steps = static_cast<int>((largestSize - smallestSize) / sizeStep) + 1;
  std::vector<std::optional<float>> heights(static_cast<std::size_t>(steps));
  const auto heightAt = [&](int step) {
    std::optional<float>& height = heights[static_cast<std::size_t>(step)];
    if (!height) {
      info->fontSize = smallestSize + sizeStep * static_cast<float>(step);
      height = info->preferredSize().y;
    }
    return *height;
  };
  const auto fitsInto = [&](float height) {
    const float room = height + info->node().anchoredPosition.y;
    return [&heightAt, room](int step) { return heightAt(step) <= room; };
  };

  // The text takes the largest size at which it fits the page; the picture shows only in the room it leaves.
  const float margin = -info->node().anchoredPosition.y;
  const float view = textRect->parent()->size().y;
  const int chosen = lastFitting(steps, fitsInto(view - margin)).value_or(0);
  info->fontSize = smallestSize + sizeStep * static_cast<float>(chosen);
  if (picture) picture->setActive(fitsInto(view - pictureTop)(chosen));
  // At least as high as its view, so that a drag anywhere on the page lands on it.
  textRect->sizeDelta.y = std::max(heightAt(chosen) + 2 * margin, view);
}
