/*
 * Keeps the scene tree: parents own their children, and a raw pointer leads back up. Moves take a
 * node out through `detach()`, insert it again and count a scene change on the world. Activity is
 * cached in each node and pushed down the tree when a node's own switch or its parent changes.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <climits>

#include "engine/core/World.h"
#include "engine/device/Log.h"

namespace engine {

Node::~Node() = default;

Node& Node::addChild(std::string childName) {
  Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  added.parent_ = this;
  // A new node is switched on itself and has no components to refresh, so its parent's state can
  // be copied.
  added.activeInScene_ = activeInScene_;
  return added;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (const auto& below : children_) all.push_back(below.get());
  return all;
}

Node* Node::find(std::string_view descendantPath) const {
  const std::size_t slash = descendantPath.find('/');
  for (const auto& below : children_) {
    if (below->name != descendantPath.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return below.get();
    if (Node* found = below->find(descendantPath.substr(slash + 1))) return found;
  }
  // Matches that start at a direct child win; only then is the whole path tried deeper down, child
  // by child.
  for (const auto& below : children_)
    if (Node* found = below->find(descendantPath)) return found;
  return nullptr;
}

std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& newParent, Keep keep) {
  if (&newParent == parent_) return;
  if (newParent.isWithin(*this)) return log::error("{} cannot become its own descendant", path());

  // Both are read through the parent chain, so they must be taken before the move.
  const Vec3 positionBefore = position();
  const Vec3 scaleBefore = worldScale();
  // `detach()` still needs the old `parent_`, which is why that is reassigned only afterwards.
  newParent.children_.push_back(detach());
  parent_ = &newParent;
  if (keep == Keep::World) {
    setPosition(positionBefore);
    const Vec3 inherited = newParent.worldScale();
    // World scale 2 under an inherited 4 becomes 0.5; an inherited 0 cannot be divided out, so
    // that axis keeps its local scale.
    for (int axis = 0; axis < 3; ++axis)
      if (inherited[axis] != 0) scale[axis] = scaleBefore[axis] / inherited[axis];
  }
  ++world().sceneChanges_;
  refreshActivity();
}

std::unique_ptr<Node> Node::detach() {
  const auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  std::unique_ptr<Node> self = detach();
  // This node is already out of the list, so the count is the last place: with two siblings left,
  // 2 appends.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()),
                            std::move(self));
  ++world().sceneChanges_;
}

void Node::bringToFront() { setSiblingIndex(INT_MAX); }

void Node::destroy() {
  setActive(false);
  world().destroyed_.emplace_back(this);
}

void Node::setActive(bool active) {
  activeSelf_ = active;
  refreshActivity();
}

// The whole subtree is marked before any hook runs, so that a hook sees its descendants as they will be.
void Node::refreshActivity() {
  std::vector<Component*> affected;
  markActivity(affected);
  for (Component* component : affected) component->refresh();
}

void Node::markActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInScene_);
  // Unchanged here means unchanged below, so the walk can stop.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& below : children_) below->markActivity(affected);
}

void Node::attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.refresh();
}

}  // namespace engine
