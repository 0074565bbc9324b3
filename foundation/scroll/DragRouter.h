#pragma once

#include "foundation/Engine.h"

namespace VelmoraGame {

/// Hands each drag to a scroll view chosen by the direction of its first movement. It belongs on a node below
/// those views, which then get no drags but through it.
class DragRouter : public engine::DragHandler {
 public:
  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;

 protected:
  ~DragRouter() = default;

  virtual void dragBegan() = 0;
  /// Null lets the drag go unanswered.
  virtual ScrollView* viewForDrag(bool isHorizontal) = 0;
  /// Only for a drag that moved.
  virtual void dragEnded(Vec2 /*travel*/) {}

 private:
  Vec2 beginDragPosition{0};
  bool isReady = false;
  ScrollView* chosen_ = nullptr;
};

}  // namespace VelmoraGame
