#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

/// Answers a tap on any hit target at or below its node.
class Button : public Component, public PressHandler {
 public:
  Signal<> onClick;
  bool interactable = true;
  /// Gives under the finger, and is dimmed while the button is not interactable.
  Node* face = nullptr;

  void onPress(const PointerEvent&) override { held_ = interactable; }
  void onRelease(const PointerEvent&) override { held_ = false; }
  void onTap(const PointerEvent&) override;

 protected:
  void onDisable() override;
  void update() override;

 private:
  bool held_ = false;
  float give_ = 0;
};

}  // namespace engine
