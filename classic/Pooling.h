#pragma once

#include <vector>

#include "foundation/Engine.h"

/// Moves `count` items from under `pool` to `parent` and shows them. A pool that runs short is topped up
/// with copies of `sample`.
template <class Item>
std::vector<Item*> takeFromPool(Node& pool, const Template<Item>& sample, Node& parent, int count) {
  while (pool.childCount() < count) sample.copyInto(pool).setActive(false);
  std::vector<Item*> taken;
  while (std::ssize(taken) < count) {
    Node& next = pool.child(0);
    next.setParent(parent, Keep::Local);
    next.setActive(true);
    taken.push_back(next.get<Item>());
  }
  return taken;
}

/// Hides the items under `pool` again, and empties the list.
template <class Item>
void returnToPool(Node& pool, std::vector<Item*>& items) {
  for (Item* item : std::exchange(items, {})) {
    item->setActive(false);
    item->node().setParent(pool, Keep::Local);
  }
}
