#include "foundation/actions/UIActionManager.h"

namespace VelmoraGame {

template <class... Args>
UIActionManager& UIActionManager::appendNew(bool anim, Args&&... args) {
  auto action = std::make_shared<UIAction>();
  action->SetActionObject(std::forward<Args>(args)...);
  return AppendQueue(std::move(action), anim);
}

UIActionManager& UIActionManager::AppendQueue(UIDialog* dialog, ActionType type, bool anim) {
  return appendNew(anim, dialog, type);
}

UIActionManager& UIActionManager::AppendQueue(Animator* animator, ActionType type, std::string stateName) {
  return appendNew(true, animator, type, std::move(stateName));
}

UIActionManager& UIActionManager::AppendQueue(UIStatusController* controller, ActionType type, int status) {
  return appendNew(true, controller, type, status);
}

UIActionManager& UIActionManager::AppendQueue(ActionType type, float duration) {
  return type == ActionType::WAIT_FOR_SECONDS ? appendNew(true, type, duration) : *this;
}

UIActionManager& UIActionManager::AppendQueue(std::shared_ptr<UIAction> action, bool anim) {
  queue.push_back({std::move(action), anim});
  return *this;
}

UIActionManager& UIActionManager::appendTransition(const std::vector<UIDialog*>& from, UIDialog* loading,
                                                   const std::vector<UIDialog*>& to) {
  for (UIDialog* screen : from)
    if (screen) AppendQueue(screen, ActionType::DIALOG_CLOSE);
  if (loading) AppendQueue(loading, ActionType::DIALOG_OPEN).AppendQueue(loading, ActionType::DIALOG_CLOSE);
  for (UIDialog* screen : to)
    if (screen) AppendQueue(screen, ActionType::DIALOG_OPEN);
  return *this;
}

UIActionManager& UIActionManager::RemoveQueue(const UIAction& action) {
  const auto waiting = queue.begin() + (running_ && !queue.empty() ? 1 : 0);
  const auto found =
      std::find_if(waiting, queue.end(), [&](const QueueItem& item) { return item.action.get() == &action; });
  if (found != queue.end()) queue.erase(found);
  return *this;
}

UIActionManager& UIActionManager::OnQueueComplete(Callback callback) {
  onQueueComplete = std::move(callback);
  return *this;
}

void UIActionManager::RunQueue() {
  if (std::exchange(running_, true)) return;
  if (queue.empty()) {
    notify(onQueueComplete);
    ResetQueue();
  } else {
    const QueueItem next = queue.front();  // A copy: the step's hooks may reset the queue.
    next.action->Play(next.playAnim);
  }
}

void UIActionManager::ResetQueue() {
  queue.clear();
  onQueueComplete = nullptr;
  running_ = false;
}

void UIActionManager::lateUpdate() {
  if (!running_ || queue.empty() || !queue.front().action->CheckComplete()) return;
  queue.pop_front();
  running_ = false;
  RunQueue();
}

}  // namespace VelmoraGame
