#pragma once

#include "foundation/scroll/DragRouter.h"
#include "foundation/scroll/VerticalScrollControl.h"

namespace VelmoraGame {

/// A culled strip of columns, which passes vertical drags on to a list inside it.
class HorizontalScrollControl : public CullingScrollControl, public DragRouter {
 public:
  float horizontalItemwidth = 0;
  float horizontalItemSpacing = 0;
  VerticalScrollControl* verticalScroll = nullptr;

 protected:
  void awake() override {
    mScrollRect->vertical = false;
    setUp({1, 0}, horizontalItemwidth, horizontalItemSpacing);
  }
  void dragBegan() override { mScrollRect->horizontal = false; }
  ScrollView* viewForDrag(bool isHorizontal) override {
    mScrollRect->horizontal = isHorizontal;
    if (isHorizontal) return mScrollRect;
    return verticalScroll ? verticalScroll->mScrollRect : nullptr;
  }
};

}  // namespace VelmoraGame
