#pragma once

#include "foundation/Engine.h"

/// Drives one of the dictionary's nested scroll views: the pager, which snaps to a page, or a page's text,
/// which hands sideways drags on to the pager. It sits on its view's content, and so gets the drags first.
class DicScrollRect : public Component, public engine::DragHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit DicScrollRect(ScrollView& view) : view_(view) {}

  /// Switches the view along with its driver.
  void setScrolls(bool scrolls);
  /// Glides to a horizontal position, from 0 for the first page to 1 for the last.
  void aniMove(float endValue);
  void stopMove() { glide_.kill(); }

  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;
  void onWheel(float notches) override;

 protected:
  void awake() override;

 private:
  bool dragBelongsToParent() const { return m_Parent && m_BeginDragDirection != m_Direction; }
  float horizontalSlack() const;
  float horizontalPosition() const;

  ScrollView& view_;
  DicScrollRect* m_Parent = nullptr;
  Direction m_Direction = Direction::Horizontal;
  Direction m_BeginDragDirection = Direction::Horizontal;
  float StarX = 0;  ///< The horizontal position when the drag began.
  Tween glide_;
};
