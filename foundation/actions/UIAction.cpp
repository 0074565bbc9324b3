#include "foundation/actions/UIAction.h"

#include "foundation/actions/UIStatusController.h"

namespace VelmoraGame {

using enum UIAction::ActionType;
using enum UIAction::ActionStatus;

void UIAction::SetActionObject(UIDialog* screen, ActionType kind) {
  dialog = screen;
  type = kind;
}

void UIAction::SetActionObject(Animator* target, ActionType kind, std::string stateName) {
  animator = target;
  stateName_ = std::move(stateName);
  type = kind;
}

void UIAction::SetActionObject(UIStatusController* controller, ActionType kind, int newStatus) {
  stController = controller;
  targetStatus_ = newStatus;
  type = kind;
}

void UIAction::SetActionObject(ActionType kind, float duration) {
  if (kind != WAIT_FOR_SECONDS) return;
  duration_ = duration;
  type = kind;
}

void UIAction::Play(bool anim) { status = begin(anim) ? ACTION_PLAYING : ACTION_IDLE; }

bool UIAction::CheckComplete() {
  if (!hasEnded()) return false;
  status = ACTION_IDLE;
  return true;
}

bool UIAction::begin(bool anim) {
  switch (type) {
    case DIALOG_OPEN:
      if (dialog) dialog->Show(anim);
      return static_cast<bool>(dialog);
    case DIALOG_CLOSE:
      if (dialog) dialog->Close(anim);
      return static_cast<bool>(dialog);
    case ANIMATOR_PLAY:
      if (!animator) return false;
      animator->setEnabled(true);
      animator->play(stateName_);
      return true;
    case ANIMATOR_STOP:
      if (animator) animator->setEnabled(false);
      return false;
    case STATUS_CHANGE:
      if (stController) stController->SetStatus(targetStatus_);
      return static_cast<bool>(stController);
    case WAIT_FOR_SECONDS: startTime = world().time.now; return true;
  }
  return false;
}

bool UIAction::hasEnded() const {
  switch (type) {
    case DIALOG_OPEN:
    case DIALOG_CLOSE: return !dialog || !dialog->live() || dialog->state() == UIDialog::ReadyState::IDLE;
    case ANIMATOR_PLAY:
      return !animator || !animator->live() || animator->currentState() != stateName_ ||
             animator->normalizedTime() >= 1;
    case WAIT_FOR_SECONDS: return world().time.now - startTime >= duration_;
    case ANIMATOR_STOP:
    case STATUS_CHANGE: break;  // These take effect at once, or never.
  }
  return true;
}

}  // namespace VelmoraGame
