#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off.
class Toggle final : public Button {
 public:
  Signal<bool> onValueChanged;
  Node* onLook = nullptr;
  Node* offLook = nullptr;

  /// Switching one of them on switches the others off, and a tap never switches one off.
  static void group(const std::vector<Toggle*>& toggles);

  bool isOn() const { return on_; }
  /// Notifies when the value changes.
  void setOn(bool on);
  void onTap(const PointerEvent& event) override;

 protected:
  void awake() override { showValue(); }

 private:
  void showValue();

  std::vector<Toggle*> group_;
  bool on_ = false;
};

}  // namespace engine
