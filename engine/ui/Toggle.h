#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off.
class Toggle final : public Button {
 public:
  Signal<bool> onValueChanged;
  Node* onLook = nullptr;
  Node* offLook = nullptr;

  bool isOn() const { return on_; }
  /// Notifies when the value changes.
  void setOn(bool on);
  void onTap(const PointerEvent& event) override;

 protected:
  void awake() override { showValue(); }

 private:
  void showValue();

  bool on_ = false;
};

}  // namespace engine
