/*
 * Shows and hides the first child of each item by the item's place along the list's axis. setUp
 * fixes the two limits, and each pass of cull tests the items against them, spread over frames.
 */
#include "foundation/scroll/CullingScrollControl.h"

namespace VelmoraGame {

void CullingScrollControl::setUp(Vec2 forward, float itemLength, float spacing) {
  const float pitch = itemLength + spacing;
  // The absolute value keeps the length positive for a list that runs down, where `forward` is {0,
  // -1}.
  const float viewLength = glm::dot(viewPort->size(), glm::abs(forward));
  forward_ = forward;
  nearLimit_ = -itemLength / 2;
  // Items of 100 with spacing 10 in a view of 500 give a pitch of 110 and six items, so the limits
  // are -50 and 610.
  farLimit_ = nearLimit_ + pitch * static_cast<float>(itemsPerView(viewLength, pitch));
  if (addVisibleListener) mScrollRect->onValueChanged.add([this](Vec2) { SetItemsVisible(); });
}

void CullingScrollControl::SetItemsVisible() {
  // A pass may still be waiting for its next frame; the new one starts again from the first item.
  culling_.stop();
  culling_ = startRoutine(cull());
}

Routine CullingScrollControl::cull() {
  for (int i = 0; i < itemsParent->childCount(); ++i) {
    Node& item = itemsParent->child(i);
    const float along = glm::dot(item.anchoredPosition + itemsParent->anchoredPosition, forward_);
    showFirstChild(item, nearLimit_ < along && along < farLimit_);
    if (i % 2 == 1) co_await nextFrame();
  }
}

}  // namespace VelmoraGame
