#include "foundation/actions/UIActionQueue.h"

#include "foundation/actions/UIActionManager.h"

namespace VelmoraGame {

void UIActionQueue::Play() {
  using enum UIAction::ActionType;
  auto& manager = UIActionManager::Instance();
  for (const auto& [type, dialog, animator, controller, arg] : actions) {
    switch (type) {
      case DIALOG_OPEN:
      case DIALOG_CLOSE: manager.AppendQueue(dialog, type); break;
      case ANIMATOR_PLAY:
      case ANIMATOR_STOP: manager.AppendQueue(animator, type, arg); break;
      case STATUS_CHANGE: manager.AppendQueue(controller, type, engine::parseInt(arg).value_or(-1)); break;
      case WAIT_FOR_SECONDS: manager.AppendQueue(type, engine::parseFloat(arg).value_or(0)); break;
    }
  }
  manager.RunQueue();
}

}  // namespace VelmoraGame
