#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

/// Whether one of `items` equals `wanted`.
template <class Items, class Item>
bool holds(const Items& items, const Item& wanted) {
  return std::find(std::begin(items), std::end(items), wanted) != std::end(items);
}

}  // namespace engine
