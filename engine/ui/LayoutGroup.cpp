/*
 * Measures the active children line by line into a block, resizes the node to it where asked, then
 * places the lines from the top down, with y pointing up. Placing reads the node's final size, so
 * it must come last.
 */
#include "engine/ui/LayoutGroup.h"

#include <span>

namespace engine {
namespace {

Vec2 extentOf(std::span<Node* const> line, float gap) {
  // Starting at minus one gap leaves gaps only between items: widths 10 and 20 with gap 5 give -5
  // + 15 + 25 = 35.
  Vec2 extent{-gap, 0};
  for (const Node* item : line)
    extent = {extent.x + item->size().x + gap, std::max(extent.y, item->size().y)};
  return extent;
}

}  // namespace

void LayoutGroup::arrange() {
  std::vector<Node*> items = node().children();
  std::erase_if(items, [](const Node* item) { return !item->activeSelf(); });
  // Inner groups go first, since fitting may change their sizes, which are measured below.
  for (Node* item : items)
    if (auto* inner = item->get<LayoutGroup>()) inner->arrange();

  const std::size_t perLine = options.columns > 0 ? static_cast<std::size_t>(options.columns) : items.size();
  // The spans point into `items`, which must not change from here on.
  std::vector<std::span<Node* const>> lines;
  Vec2 block{0};
  for (std::size_t first = 0; first < items.size(); first += perLine) {
    const Vec2 extent = extentOf(lines.emplace_back(&items[first], std::min(perLine, items.size() - first)),
                                 options.spacing.x);
    block = {std::max(block.x, extent.x), block.y + extent.y + (first > 0 ? options.spacing.y : 0)};
  }

  const Padding& padding = options.padding;
  const Vec2 needed = block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  const Vec2 size = node().size();
  if (options.fitWidth || options.fitHeight)
    node().setSize({options.fitWidth ? needed.x : size.x, options.fitHeight ? needed.y : size.y});

  // The size is read again after fitting, so a fitted axis has no slack left to align.
  const Vec2 corner =
      node().rect().min + Vec2{padding.left, padding.bottom} + (node().size() - needed) * options.alignment;
  float top = corner.y + block.y;
  for (const auto& line : lines) {
    const Vec2 extent = extentOf(line, options.spacing.x);
    // The short last line of a grid keeps to its columns.
    float left = corner.x + (options.columns > 1 ? 0 : (block.x - extent.x) * options.alignment.x);
    for (Node* item : line) {
      const Rect rect = item->rect();
      // Subtracting the item's own rectangle makes its left edge and vertical centre land right,
      // wherever its origin lies.
      item->setLocalPosition({left - rect.min.x, top - extent.y / 2 - rect.centre().y, item->z});
      left += rect.size().x + options.spacing.x;
    }
    top -= extent.y + options.spacing.y;
  }
}

}  // namespace engine
