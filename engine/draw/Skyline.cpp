#include "engine/draw/Skyline.h"

#include <algorithm>

namespace engine {

Skyline::Skyline(glm::ivec2 size) : size_(size) { clear(); }

void Skyline::clear() {
  steps_.assign(1, {0, 0, size_.x});
  used_ = 0;
}

std::optional<glm::ivec2> Skyline::place(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return glm::ivec2{0};
  // The lowest bottom edge wins; of two alike, the one that leaves the narrower gap beside it, so that the
  // widths of the steps keep close to those of what is placed.
  std::optional<std::size_t> best;
  int bestBottom = 0;
  int bestWaste = 0;
  for (std::size_t first = 0; first < steps_.size(); ++first) {
    const std::optional<int> top = topFrom(first, size.x);
    if (!top || *top + size.y > size_.y) continue;
    const int bottom = *top + size.y;
    const int waste = steps_[first].width - size.x;
    if (!best || bottom < bestBottom || (bottom == bestBottom && std::abs(waste) < std::abs(bestWaste))) {
      best = first;
      bestBottom = bottom;
      bestWaste = waste;
    }
  }
  if (!best) return std::nullopt;
  const glm::ivec2 at{steps_[*best].x, bestBottom - size.y};
  raise(*best, at, size);
  used_ += static_cast<long long>(size.x) * size.y;
  return at;
}

std::optional<int> Skyline::topFrom(std::size_t first, int width) const {
  if (steps_[first].x + width > size_.x) return std::nullopt;
  int top = 0;
  for (std::size_t each = first; each < steps_.size() && steps_[each].x < steps_[first].x + width; ++each)
    top = std::max(top, steps_[each].y);
  return top;
}

void Skyline::raise(std::size_t first, glm::ivec2 at, glm::ivec2 size) {
  const int right = at.x + size.x;
  // The steps wholly beneath go; one that reaches beyond keeps what lies to the right.
  auto end = steps_.begin() + static_cast<std::ptrdiff_t>(first);
  while (end != steps_.end() && end->x + end->width <= right) ++end;
  if (end != steps_.end() && end->x < right) {
    end->width -= right - end->x;
    end->x = right;
  }
  auto placed = steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(first), end);
  placed = steps_.insert(placed, {at.x, at.y + size.y, size.x});
  // Steps at one height are one.
  if (placed != steps_.begin() && std::prev(placed)->y == placed->y) {
    std::prev(placed)->width += placed->width;
    placed = std::prev(steps_.erase(placed));
  }
  if (const auto next = std::next(placed); next != steps_.end() && next->y == placed->y) {
    placed->width += next->width;
    steps_.erase(next);
  }
}

}  // namespace engine
