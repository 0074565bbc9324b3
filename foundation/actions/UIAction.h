#pragma once

#include "foundation/UIDialog.h"

namespace VelmoraGame {

class UIStatusController;

/// One step of a transition. A step whose target is missing, or that could never end, ends at its first
/// check.
class UIAction {
 public:
  enum class ActionType {
    DIALOG_OPEN,
    DIALOG_CLOSE,
    ANIMATOR_PLAY,
    ANIMATOR_STOP,
    STATUS_CHANGE,
    WAIT_FOR_SECONDS
  };
  enum class ActionStatus { ACTION_IDLE, ACTION_PLAYING };

  ActionType type = ActionType::DIALOG_OPEN;
  ActionStatus status = ActionStatus::ACTION_IDLE;

  void SetActionObject(UIDialog* screen, ActionType kind);
  void SetActionObject(Animator* target, ActionType kind, std::string stateName = {});
  void SetActionObject(UIStatusController* controller, ActionType kind, int newStatus = 0);
  /// Only for `WAIT_FOR_SECONDS`.
  void SetActionObject(ActionType kind, float duration);
  void ChangeStatus(ActionStatus next) { status = next; }

  void Play(bool anim = true);
  bool CheckComplete();

 private:
  /// False when there is nothing to wait for.
  bool begin(bool anim);
  bool hasEnded() const;

  Handle<UIDialog> dialog;
  Handle<Animator> animator;
  Handle<UIStatusController> stController;
  std::string stateName_;
  int targetStatus_ = 0;
  float duration_ = 0;
  double startTime = 0;
};

}  // namespace VelmoraGame
