#pragma once

#include "foundation/Engine.h"

namespace VelmoraGame {

/// A list of equal items along one axis, of which only those near the view show their first child.
class CullingScrollControl : public Component {
 public:
  bool addVisibleListener = false;  ///< Culls whenever the list moves.
  ScrollView* mScrollRect = nullptr;
  Node* viewPort = nullptr;
  Node* itemsParent = nullptr;

  /// Two items a frame.
  void SetItemsVisible();

 protected:
  /// `forward` points from one item to the next.
  void setUp(Vec2 forward, float itemLength, float spacing);

 private:
  Routine cull();

  Vec2 forward_{0};
  float nearLimit_ = 0;
  float farLimit_ = 0;
  RoutineHandle culling_;
};

/// How many items of that pitch a view can touch at once.
inline int itemsPerView(float viewLength, float pitch) {
  return (pitch > 0 ? static_cast<int>(viewLength / pitch) : 0) + 2;
}

/// An item keeps its own node active, so that its place in the layout stays.
inline void showFirstChild(Node& item, bool shown) {
  if (item.childCount() > 0) item.child(0).setActive(shown);
}

}  // namespace VelmoraGame
