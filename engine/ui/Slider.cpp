/*
 * Turns the pointer's place along the node's width into a value; clamping comes before the
 * comparison, so dragging on past an end sends no signal.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::setValue(float value) {
  const float before = value_;
  setValueQuietly(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::follow(const PointerEvent& event) {
  const Rect track = node().rect();
  setValue((node().fromScreen(event.position).x - track.min.x) / track.size().x);
}

void Slider::layout() {
  if (filled) filled->anchorMax.x = value_;
  if (knob) knob->anchorMin.x = knob->anchorMax.x = value_;
}

}  // namespace engine
