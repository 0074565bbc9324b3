/*
 * Spreads a node's children evenly round a circle and, if asked, turns them outwards.
 */
#include "quote/pieces/CycleLayout.h"

#include "engine/device/Log.h"

// Four pieces from 90 degrees lie at 90, 0, -90 and -180.
Vec2 CycleLayout::placeOf(int index, int count, float startAngle, float radius) {
  return engine::polar(startAngle - 360.f * static_cast<float>(index) / static_cast<float>(count), radius);
}

void CycleLayout::SetCycleLayout() {
  for (int index = 0; Node * child : node().children()) {
    const Vec2 place = placeOf(index++, node().childCount(), StartAngle, Radius);
    child->setLocalPosition({place, 0});
    if (!IsAutoRotateSelfToCenter) continue;
    // Swapped axes measure from the top: a piece on the right gives 90 and is turned by -90.
    const float clockwiseFromTop = engine::angleOf({place.y, place.x});
    engine::log::debug("SignedAngle:{}", clockwiseFromTop);
    child->rotation.z = -clockwiseFromTop;
  }
}
