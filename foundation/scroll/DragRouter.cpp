/*
 * Holds a drag back until the pointer has left its starting point, then asks viewForDrag once for
 * a view. That view gets the begin event, all later moves and the end, so a drag cannot change
 * views halfway.
 */
#include "foundation/scroll/DragRouter.h"

namespace VelmoraGame {

void DragRouter::onBeginDrag(const engine::PointerEvent& event) {
  isReady = false;
  chosen_ = nullptr;
  beginDragPosition = event.position;
  dragBegan();
}

void DragRouter::onDrag(const engine::PointerEvent& event) {
  if (!isReady && event.position != beginDragPosition) {
    // Equal distances count as vertical: a first movement of (3, 3) is not horizontal.
    const Vec2 distance = glm::abs(event.position - beginDragPosition);
    isReady = true;
    chosen_ = viewForDrag(distance.x > distance.y);
    if (chosen_) chosen_->onBeginDrag(event);
  }
  if (chosen_) chosen_->onDrag(event);
}

void DragRouter::onEndDrag(const engine::PointerEvent& event) {
  if (chosen_) chosen_->onEndDrag(event);
  if (isReady) dragEnded(event.position - beginDragPosition);
}

}  // namespace VelmoraGame
