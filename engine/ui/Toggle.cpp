#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::group(const std::vector<Toggle*>& toggles) {
  for (Toggle* toggle : toggles) toggle->group_ = toggles;
}

void Toggle::setOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  showValue();
  for (Toggle* other : group_)
    if (on && other != this) other->setOn(false);
  onValueChanged(on);
}

void Toggle::onTap(const PointerEvent& event) {
  if (interactable) setOn(!on_ || !group_.empty());
  Button::onTap(event);
}

void Toggle::showValue() {
  if (onLook) onLook->setActive(on_);
  if (offLook) offLook->setActive(!on_);
}

}  // namespace engine
