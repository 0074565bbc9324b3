/*
 * Turns queued device events into two views of one pointer: state for code that polls, and hooks
 * for the handlers under the finger. beginFrame clears the frame's state and takes events until
 * one has to wait. press picks the drag target and the press handler once for the gesture,
 * whatever the finger later passes over; move may turn it into a drag, and release ends it as a
 * drag or a tap.
 */
#include "engine/core/Input.h"

#include <ranges>

#include "engine/core/Lists.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// How far a press may wander and still be a tap, as a share of the screen's width.
constexpr float dragThreshold = 0.015f;

template <class Handler>
Component* handlerOn(const Node& node) {
  for (const auto& component : node.components())
    if (component->live() && dynamic_cast<Handler*>(component.get())) return component.get();
  return nullptr;
}

template <class Handler>
Component* handlerAbove(const Node* node) {
  for (; node; node = node->parent())
    if (Component* handler = handlerOn<Handler>(*node)) return handler;
  return nullptr;
}

Node* dragTargetAbove(const Node* node) {
  const Component* handler = handlerAbove<DragHandler>(node);
  return handler ? &handler->node() : nullptr;
}

template <class Event>
void tellDragHandlers(const Node* node, void (DragHandler::*hook)(Event), std::type_identity_t<Event> event) {
  // The size is read anew each turn, since a hook may change the components.
  for (std::size_t i = 0; node && i < node->components().size(); ++i) {
    Component& component = *node->components()[i];
    if (auto* handler = dynamic_cast<DragHandler*>(&component); handler && component.live())
      (handler->*hook)(event);
  }
}

}  // namespace

void Input::beginFrame() {
  pointer_.pressed = pointer_.released = false;
  pointer_.trail.clear();
  keys_.clear();
  typed_.clear();

  // One change of the button and one key a frame, so that code which polls misses nothing and keeps the
  // order.
  bool buttonChanged = false;
  while (!queue_.empty()) {
    const InputEvent& next = queue_.front();
    const bool changesButton = next.kind == InputEvent::Kind::Down || next.kind == InputEvent::Kind::Up;
    // Down, Up and Down queued together are spread over three frames, one change in each.
    if (changesButton && std::exchange(buttonChanged, true)) break;
    if (next.kind == InputEvent::Kind::Key && !typed_.empty()) break;
    // Copied, because next refers to the element that pop_front removes.
    const InputEvent event = next;
    queue_.pop_front();
    take(event);
    if (pointer_.released || event.kind == InputEvent::Kind::Key) break;
  }
}

void Input::take(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Down: press(event.position); break;
    case InputEvent::Kind::Move: move(event.position); break;
    case InputEvent::Kind::Up: release(event.position); break;
    case InputEvent::Kind::Key: strike(event.key); break;
    case InputEvent::Kind::Text: typed_ += event.text; break;
    case InputEvent::Kind::Wheel:
      tellDragHandlers(dragTargetAbove(hitCanvases(event.position)), &DragHandler::onWheel, event.wheel);
      break;
  }
}

bool Input::pressed(Key key) const { return holds(keys_, key); }

void Input::captureBack(Component& owner, Callback action) {
  // An owner has one capture, and asking again makes it the newest.
  std::erase_if(backCaptures_,
                [&](const BackCapture& capture) { return !capture.owner || capture.owner.get() == &owner; });
  backCaptures_.push_back({&owner, std::move(action)});
}

void Input::strike(Key key) {
  if (key == Key::Back) {
    // The newest capture with a live owner takes Back, and code that polls then does not see the
    // key; with none it is an ordinary key.
    for (const BackCapture& capture : std::views::reverse(backCaptures_))
      if (capture.owner && capture.owner->live()) return notify(capture.action);
  }
  keys_.push_back(key);
}

void Input::press(Vec2 position) {
  if (std::exchange(held_, true)) return;
  pointer_.position = pressPosition_ = position;
  const Node* hit = hitCanvases(position);
  // On a foreign canvas the handlers are told as usual, but down, pressed and later released stay
  // false for code that polls.
  if (!hit || !hit->getAbove<Canvas>()->options.foreign) {
    pointer_.down = pointer_.pressed = true;
    pointer_.trail.push_back(position);
  }
  dragged_ = dragTargetAbove(hit);
  pressed_ = handlerAbove<PressHandler>(hit);
  const PointerEvent event{position, position};
  tellDragHandlers(dragged_.get(), &DragHandler::onTouch, event);
  if (pressed_) dynamic_cast<PressHandler&>(*pressed_).onPress(event);
}

void Input::move(Vec2 position) {
  // The delta needs the old pointer position, so it is made before that is overwritten.
  const PointerEvent event{position, pressPosition_, position - pointer_.position};
  pointer_.position = position;
  if (!held_ || event.delta == Vec2{0}) return;
  if (pointer_.down) pointer_.trail.push_back(position);
  if (!dragged_) return;

  // On a screen 1000 wide the finger must be over 15 from where it went down, not from its last
  // place.
  if (!dragging_ && glm::distance(position, pressPosition_) > dragThreshold * world().screenSize().x) {
    dragging_ = true;
    // A drag through a list is no tap on the row where it began.
    if (pressed_ && &pressed_->node() != dragged_.get()) endPress(event);
    tellDragHandlers(dragged_.get(), &DragHandler::onBeginDrag, event);
  }
  if (dragging_) tellDragHandlers(dragged_.get(), &DragHandler::onDrag, event);
}

void Input::release(Vec2 position) {
  if (!held_) return;
  // Done while still held, so that the last stretch reaches the trail and the drag before the
  // release.
  move(position);
  held_ = false;
  pointer_.released = std::exchange(pointer_.down, false);

  const PointerEvent event{position, pressPosition_};
  // endPress empties pressed_, but the tap after it needs the handler.
  Component* tapped = pressed_.get();
  endPress(event);
  if (std::exchange(dragging_, false)) tellDragHandlers(dragged_.get(), &DragHandler::onEndDrag, event);
  else if (tapped && tapped == handlerAbove<PressHandler>(hitCanvases(position)))
    dynamic_cast<PressHandler&>(*tapped).onTap(event);
}

void Input::endPress(const PointerEvent& event) {
  // Emptied before the hook, so a press ended by a drag gets no second onRelease.
  if (const auto pressed = std::exchange(pressed_, {}))
    dynamic_cast<PressHandler&>(*pressed).onRelease(event);
}

}  // namespace engine
