#include "foundation/actions/UIStatusController.h"

#include "foundation/actions/UIActionManager.h"

namespace VelmoraGame {

void UIStatusController::SetStatus(int st) {
  if (!isConfigured(st)) return;
  for (Node* shown : statusConfigs[st].objShow) shown->setActive(true);
  for (Node* hidden : statusConfigs[st].objHide) hidden->setActive(false);
  currentStatus_ = st;
}

void UIStatusController::SetIndexText(int index) {
  if (uiIndex) uiIndex->text = std::to_string(index);
}

void UIStatusController::onTap(const engine::PointerEvent&) {
  if (!interactable || !isConfigured(currentStatus_)) return;
  const UIStatusConfig& config = statusConfigs[currentStatus_];
  auto& manager = UIActionManager::Instance().appendTransition({config.from}, config.loading, {config.to});
  if (auto* next = config.to ? config.to->node().get<UIStatusController>() : nullptr)
    manager.AppendQueue(next, UIAction::ActionType::STATUS_CHANGE, config.status);
  manager.RunQueue();
}

}  // namespace VelmoraGame
