/*
 * Brings a component's hooks in line with its node's switch and its own, through refresh, which
 * compares the wanted state with liveIndex_ and moves the component in or out of the world's live
 * list.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/device/Log.h"

namespace engine {

void Component::setActive(bool active) { node_->setActive(active); }

bool Component::activeSelf() const { return node_->activeSelf(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!node_->activeInScene()) {
    log::warn("A routine cannot start on the inactive node {}", node_->path());
    return {};
  }
  // Set first, as run takes the first step at once and that step may stop the routines.
  hasRoutines_ = true;
  return world().componentRoutines_.run(*this, std::move(routine));
}

void Component::stopRoutines() {
  if (std::exchange(hasRoutines_, false)) world().componentRoutines_.stop(*this);
}

// Hooks may switch nodes again, so every step looks at the state afresh.
void Component::refresh() {
  if (node_->activeInScene() && !std::exchange(awoke_, true)) awake();
  if (!node_->activeInScene() && awoke_) {
    stopRoutines();
    onDeactivate();
  }

  const bool shouldLive = enabled_ && node_->activeInScene();
  if (shouldLive == live()) return;
  ++world().sceneChanges_;
  auto& liveComponents = world().live_;
  if (shouldLive) {
    liveIndex_ = liveComponents.size();
    liveComponents.push_back(this);
    onEnable();
  } else {
    // The slot is emptied, not erased, so the indices of the others stay right.
    liveComponents[std::exchange(liveIndex_, notLive)] = nullptr;
    onDisable();
  }
}

}  // namespace engine
