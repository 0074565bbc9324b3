#pragma once

#include "foundation/UIDialog.h"

namespace VelmoraGame {

/// An element with several looks, each with its own transition for a tap.
class UIStatusController : public Component, public engine::PressHandler {
 public:
  struct UIStatusConfig {
    std::vector<Node*> objShow;
    std::vector<Node*> objHide;
    UIDialog* from = nullptr;
    UIDialog* loading = nullptr;
    UIDialog* to = nullptr;
    int status = 0;  ///< For the controller on the `to` screen.
  };

  bool interactable = true;
  Text* uiIndex = nullptr;
  std::vector<UIStatusConfig> statusConfigs;

  int currentStatus() const { return currentStatus_; }
  /// Ignores a status that has no configuration.
  void SetStatus(int st);
  void SetIndexText(int index);

  void onTap(const engine::PointerEvent&) override;

 private:
  bool isConfigured(int st) const { return st >= 0 && st < std::ssize(statusConfigs); }

  int currentStatus_ = 0;
};

}  // namespace VelmoraGame
