/*
 * Keeps one tree scene active and passes show and hide calls to it; before a first choice that is
 * the front of the list.
 */
#include "butterfly/tree/ButterflyActivityBase.h"

#include "butterfly/tree/TreeBase.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

ButterflyActivityBase* ButterflyActivityBase::instance() { return ui().butterflyActivityBase; }

// An unknown index switches off each scene but leaves `_curScene` as it was.
void ButterflyActivityBase::SetCurScene(int index) {
  for (TreeBase* scene : activitiesScenes) {
    const bool chosen = scene->sceneID == index;
    scene->setActive(chosen);
    if (chosen) _curScene = scene;
    else scene->isShow = false;
  }
}

TreeBase* ButterflyActivityBase::GetSceneById(int id) const {
  const auto found = std::ranges::find(activitiesScenes, id, &TreeBase::sceneID);
  return found == activitiesScenes.end() ? nullptr : *found;
}

// The id in the player record must match a scene here.
TreeBase& ButterflyActivityBase::openScene() const { return *GetSceneById(user().butterActicity); }

void ButterflyActivityBase::ShowCurScene() { GetCurScene()->ShowTree(); }

void ButterflyActivityBase::HideCurScene() { GetCurScene()->HideTree(); }
