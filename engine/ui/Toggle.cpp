/*
 * Flips a stored value on each interactable tap and swaps the two looks before telling listeners.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setOn(bool on) {
  // The new value is stored first, so a listener repeating it returns here.
  if (std::exchange(on_, on) == on) return;
  showValue();
  onValueChanged(on);
}

void Toggle::onTap(const PointerEvent& event) {
  if (interactable) setOn(!on_);
  Button::onTap(event);
}

void Toggle::showValue() {
  if (onLook) onLook->setActive(on_);
  if (offLook) offLook->setActive(!on_);
}

}  // namespace engine
