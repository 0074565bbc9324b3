#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

enum class Key { Back, Backspace, Enter };

/// What the window or a test feeds in. Positions are screen pixels from the lower left corner.
struct InputEvent {
  enum class Kind { Down, Move, Up, Wheel, Key, Text };
  Kind kind = Kind::Move;
  Vec2 position{0};
  float wheel = 0;  ///< Notches; positive is away from the user.
  Key key = Key::Back;
  std::string text = {};
};

/// The one pointer, as game code polls it. A press and its release never share a frame.
struct Pointer {
  Vec2 position{0};
  bool down = false;
  bool pressed = false;     ///< Went down in this frame.
  bool released = false;    ///< Came up in this frame.
  std::vector<Vec2> trail;  ///< Every position it had while down in this frame, oldest first.
};

struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
};

/// For components that answer taps. A press goes to the nearest live one at or above the node that was hit.
class PressHandler {
 public:
  virtual void onPress(const PointerEvent&) {}
  /// Ends every press, also one that turned into a drag.
  virtual void onRelease(const PointerEvent&) {}
  virtual void onTap(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// For components that answer drags. All live ones on the nearest node that has any get the events.
class DragHandler {
 public:
  /// The finger has come down, and may or may not go on to drag.
  virtual void onTouch(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual void onWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

/// Turns queued events into this frame's pointer and keys, and into widget events.
class Input {
 public:
  void push(InputEvent event) { queue_.push_back(std::move(event)); }
  void beginFrame();

  /// Stays up during a press that began on a foreign canvas.
  const Pointer& pointer() const { return pointer_; }
  bool pressed(Key key) const;
  const std::string& typed() const { return typed_; }
  /// While `owner` is live, the back key runs `action` and nothing else sees it. The latest owner wins.
  void captureBack(Component& owner, Callback action);

 private:
  struct BackCapture {
    Handle<Component> owner;
    Callback action;
  };

  void take(const InputEvent& event);
  void press(Vec2 position);
  void move(Vec2 position);
  void release(Vec2 position);
  void endPress(const PointerEvent& event);
  void strike(Key key);

  std::deque<InputEvent> queue_;
  Pointer pointer_;
  std::vector<Key> keys_;
  std::string typed_;
  std::vector<BackCapture> backCaptures_;
  Handle<Component> pressed_;
  Handle<Node> dragged_;
  Vec2 pressPosition_{0};
  bool held_ = false;
  bool dragging_ = false;
};

}  // namespace engine
