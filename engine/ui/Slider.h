#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

/// A value from 0 to 1, set by pressing or dragging along the node's width.
class Slider final : public Component, public PressHandler, public DragHandler {
 public:
  Signal<float> onValueChanged;
  /// Children of the slider's node: the right anchor of the one, and both of the other, follow the value.
  Node* filled = nullptr;
  Node* knob = nullptr;

  float value() const { return value_; }
  /// Notifies when the value changes.
  void setValue(float value);
  void setValueQuietly(float value) { value_ = std::clamp(value, 0.f, 1.f); }

  void onPress(const PointerEvent& event) override { follow(event); }
  void onDrag(const PointerEvent& event) override { follow(event); }

 protected:
  void layout() override;

 private:
  void follow(const PointerEvent& event);

  float value_ = 0;
};

}  // namespace engine
