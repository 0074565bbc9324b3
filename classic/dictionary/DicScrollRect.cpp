#include "classic/dictionary/DicScrollRect.h"

#include "classic/dictionary/UIDictionary.h"
#include "shell/UIControl.h"

void DicScrollRect::awake() {
  m_Parent = view_.node().getAbove<DicScrollRect>();
  m_Direction = view_.horizontal ? Direction::Horizontal : Direction::Vertical;
}

void DicScrollRect::setScrolls(bool scrolls) {
  setEnabled(scrolls);
  view_.setEnabled(scrolls);
}

float DicScrollRect::horizontalSlack() const { return node().size().x - view_.node().size().x; }

float DicScrollRect::horizontalPosition() const {
  return horizontalSlack() > 0 ? -node().anchoredPosition.x / horizontalSlack() : 0;
}

void DicScrollRect::aniMove(float endValue) {
  stopMove();
  const Vec2 goal{-endValue * horizontalSlack(), node().anchoredPosition.y};
  glide_ = tween::moveAnchored(node(), goal, 0.5f).ease(Ease::OutQuint);
}

void DicScrollRect::onBeginDrag(const engine::PointerEvent& event) {
  // The whole way so far tells the direction; a mouse's last step may be a single pixel of jitter.
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  if (m_Parent) m_BeginDragDirection = way.x > way.y ? Direction::Horizontal : Direction::Vertical;
  if (dragBelongsToParent()) return m_Parent->onBeginDrag(event);
  stopMove();
  StarX = horizontalPosition();
  view_.onBeginDrag(event);
}

void DicScrollRect::onDrag(const engine::PointerEvent& event) {
  if (dragBelongsToParent()) m_Parent->onDrag(event);
  else view_.onDrag(event);
}

void DicScrollRect::onEndDrag(const engine::PointerEvent& event) {
  if (dragBelongsToParent()) return m_Parent->onEndDrag(event);
  view_.onEndDrag(event);
  if (m_Direction != Direction::Horizontal) return;

  using enum UIDictionary::Turn;
  const float EndX = horizontalPosition();
  view_.velocity = Vec2{0};
  aniMove(ui().uIDictionary->aniJump(EndX > StarX ? Next : EndX < StarX ? Previous : Stay));
}

void DicScrollRect::onWheel(float notches) {
  // No release follows a turn of the wheel, so the pager would come to rest between two pages.
  if (m_Direction == Direction::Vertical) view_.onWheel(notches);
}
