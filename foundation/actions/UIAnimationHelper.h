#pragma once

#include "foundation/actions/UIActionQueue.h"
#include "foundation/audio/AudioSourcePool.h"

namespace VelmoraGame {

/// What the events of a clip on the same node can set off.
class UIAnimationHelper : public Component {
 public:
  std::vector<UIActionQueue*> actions;

  void PlaySoundEffect(const std::string& fileName) { AudioSourcePool::Instance().PlaySound(fileName); }
  void PlayActionQueue(int index = 0) {
    if (index >= 0 && index < std::ssize(actions)) actions[index]->Play();
  }
  void SwitchAnimatorState(std::string_view stateName) {
    if (auto* animator = node().get<Animator>()) animator->setTrigger(stateName);
  }
  void SendMessage(std::string_view msg) { world().messenger.broadcast(msg); }
};

}  // namespace VelmoraGame
