#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// What stays the same when a node changes parents.
enum class Keep { World, Local };

/// An object of the scene: a rectangle placed in its parent's, with components and children.
/// Children are drawn in order, above their parent. y is up.
class Node final : public Tracked {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
  ~Node();

  std::string name;

  // Placement. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};  ///< Of the pivot, from the anchors.
  Vec2 sizeDelta{0};         ///< The size beyond the span of the anchors: the size itself when they meet.
  float z = 0;
  Vec3 scale{1};
  Vec3 rotation{0};  ///< Degrees; about z (anticlockwise) first, then x, then y.

  // Every node is also a group: these hold for it and for all below it.
  float alpha = 1;  ///< A fully transparent group takes no input either.
  bool takesInput = true;
  bool clips = false;         ///< Nothing is drawn or hit outside the rectangle's upright bounds.
  bool sortsByDepth = false;  ///< Children are drawn from the largest z to the smallest.
  /// The `soft` graphics below it are drawn before all else below it, in their order, into one picture of a
  /// lower resolution (see `Painter::beginSoft`).
  bool drawsSoftFirst = false;

  // Hierarchy.
  Node& addChild(std::string childName);
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  /// A copy, so that the caller may move or add children while walking it.
  std::vector<Node*> children() const;
  /// The first descendant at "a/b/c", where each name may lie any number of levels below the one before.
  Node* find(std::string_view descendantPath) const;
  std::string path() const;
  bool isWithin(const Node& ancestor) const;
  /// Makes this the last child of `newParent`; nothing changes when it is its child already.
  void setParent(Node& newParent, Keep keep = Keep::World);
  int siblingIndex() const;
  /// An index past the end means last.
  void setSiblingIndex(int index);
  void bringToFront();
  /// Deactivates the node now and frees it at the end of the frame, when it also leaves its parent.
  void destroy();

  bool activeSelf() const { return activeSelf_; }
  bool activeInScene() const { return activeInScene_; }
  void setActive(bool active);

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  /// On this node or the nearest one above it.
  template <class T>
  T* getAbove() const {
    for (const Node* node = this; node; node = node->parent_)
      if (auto* match = node->get<T>()) return match;
    return nullptr;
  }
  /// On this node and all below it, active or not, in drawing order.
  template <class T>
  std::vector<T*> getAllBelow() const {
    std::vector<T*> found;
    collect(found);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The rectangle.
  Vec2 size() const;
  void setSize(Vec2 newSize);
  /// In the node's own space, whose origin is the pivot.
  Rect rect() const;
  void setAnchors(Vec2 both) { anchorMin = anchorMax = both; }
  /// Fills the parent, `margin` inside its edges.
  void stretch(Vec2 margin = Vec2{0});
  /// The lower left and upper right corners, each from its anchor.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
  void setOffsets(Vec2 min, Vec2 max);

  // Positions. The local one is measured from the parent's pivot.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 local);
  Vec3 position() const { return toWorld(Vec3{0}); }
  void setPosition(Vec3 inWorld);
  void setScale(float uniform) { scale = Vec3{uniform}; }
  Vec3 worldScale() const;
  Vec3 toWorld(Vec3 local) const;
  Vec3 toLocal(Vec3 inWorld) const;
  /// Screen pixels count from the lower left corner. These go through the canvas above the node.
  Vec2 toScreen(Vec2 local = Vec2{0}) const;
  Vec2 fromScreen(Vec2 pixel) const;
  Matrix worldMatrix() const;

  /// For walks down the tree, which know the parent's rectangle already.
  Rect rectIn(const Rect& parentRect) const;
  Matrix matrixIn(const Rect& parentRect) const;

 private:
  friend class World;

  template <class T>
  void collect(std::vector<T*>& found) const {
    if (auto* match = get<T>()) found.push_back(match);
    for (const auto& below : children_) below->collect(found);
  }
  void attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> detach();
  Rect parentRect() const;
  Vec2 anchorPoint(const Rect& inParent) const;
  void refreshActivity();
  void markActivity(std::vector<Component*>& affected);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
};

}  // namespace engine
