#pragma once

#include <functional>

#include "foundation/Engine.h"

/// Turns the pointer into the begin, move and end of a swipe, for a screen that pumps it once a frame.
/// Points are screen pixels.
class TouchBase : public Component {
 public:
  enum class TouchBaseType { TouchBegan, TouchMove, TouchFinished };
  enum class ArrowType { Null, Up, Right, Down, Left };
  using enum TouchBaseType;

  using OnTouched = std::function<void(int index, TouchBaseType, Vec3 point)>;
  using OnLongTap = std::function<void(TouchBaseType, Vec3 point)>;
  using OnGesture = std::function<void(TouchBaseType, ArrowType, Vec3 point)>;

  OnTouched onTouched;
  /// The pump never raises these two.
  OnLongTap onLongTap;
  OnGesture onGesture;
  bool touchStarted = false;

  void RegistTouchFunc(OnTouched callback) { onTouched = std::move(callback); }
  void RegistLongTapFunc(OnLongTap callback) { onLongTap = std::move(callback); }
  void RegistArrowTapFunc(OnGesture callback) { onGesture = std::move(callback); }

  /// Sends a move in every frame in which the pointer stays down, and several along the way when it has
  /// gone far, so that a fast swipe skips no letter.
  void InvokeUpdate(float frameSeconds = 0);
  /// Whether something outside this component's node would take a press there.
  bool coveredAt(Vec2 pixel) const;
  /// Whether such a thing has come over the place where the touch began. It is decided at the press and the
  /// release, and in between only when the scene has changed what it holds: walking every canvas at each
  /// move would cost more than the rest of a swipe.
  bool beganUnderCover();

  void ActiveOnTouched(int index, TouchBaseType type, Vec3 point) { notify(onTouched, index, type, point); }
  void ActiveOnLongTap(TouchBaseType type, Vec3 point) { notify(onLongTap, type, point); }
  void ActiveOnGesture(TouchBaseType type, ArrowType arrow, Vec3 point) {
    notify(onGesture, type, arrow, point);
  }
  void TouchEvent(TouchBaseType type, Vec3 point) { ActiveOnTouched(0, type, point); }

 private:
  void send(TouchBaseType type, Vec2 point);
  void decideCover();
  /// False when the pointer is there already.
  bool moveTo(Vec2 point);

  Vec2 last_{0};
  Vec2 began_{0};
  bool beganCovered_ = false;
  /// `World::sceneChanges` when `beganCovered_` was decided.
  std::uint64_t coverDecidedAt_ = 0;
};
