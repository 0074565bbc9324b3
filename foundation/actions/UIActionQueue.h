#pragma once

#include "foundation/actions/UIAction.h"

namespace VelmoraGame {

/// A list of steps that a scene spells out.
class UIActionQueue : public Component {
 public:
  struct UIActionConfig {
    UIAction::ActionType type{};
    UIDialog* dialog = nullptr;
    Animator* animator = nullptr;
    UIStatusController* stController = nullptr;
    std::string arg;  ///< A state's name, a status or seconds. A step with an unreadable number does nothing.
  };

  std::vector<UIActionConfig> actions;

  void Play();
};

}  // namespace VelmoraGame
