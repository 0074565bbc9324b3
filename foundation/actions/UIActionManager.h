#pragma once

#include <deque>

#include "foundation/Singleton.h"
#include "foundation/actions/UIAction.h"

namespace VelmoraGame {

/// Runs the steps of transitions one after the other. Each lasts at least until the next late update.
/// Appending starts nothing; `RunQueue` does.
class UIActionManager : public Singleton<UIActionManager> {
 public:
  using ActionType = UIAction::ActionType;

  UIActionManager& AppendQueue(UIDialog* dialog, ActionType type, bool anim = true);
  UIActionManager& AppendQueue(Animator* animator, ActionType type, std::string stateName);
  UIActionManager& AppendQueue(UIStatusController* controller, ActionType type, int status);
  UIActionManager& AppendQueue(ActionType type, float duration);
  UIActionManager& AppendQueue(std::shared_ptr<UIAction> action, bool anim = true);
  /// Closes `from`, shows and closes `loading`, and opens `to`. Null screens are left out.
  UIActionManager& appendTransition(const std::vector<UIDialog*>& from, UIDialog* loading,
                                    const std::vector<UIDialog*>& to);
  /// For steps that have not started.
  UIActionManager& RemoveQueue(const UIAction& action);
  /// Runs once, when the queue has run empty. Steps that it appends are discarded.
  UIActionManager& OnQueueComplete(Callback callback = {});

  void RunQueue();
  bool IsQueueRunning() const { return running_; }
  void ResetQueue();

 protected:
  void lateUpdate() override;

 private:
  struct QueueItem {
    std::shared_ptr<UIAction> action;
    bool playAnim;
  };

  template <class... Args>
  UIActionManager& appendNew(bool anim, Args&&... args);

  std::deque<QueueItem> queue;  ///< The running step is the first.
  Callback onQueueComplete;
  bool running_ = false;
};

}  // namespace VelmoraGame
