/*
 * Runs one tree scene: it picks the growth stage, fills it with butterflies and turns touches into
 * a press or a sweep. Work on the butterflies goes to `_currentTree`, which `InitTree` must set
 * first; touches before that are dropped. A level change hands the butterflies to the new stage,
 * and hiding the scene freezes them until it is shown again.
 */
#include "butterfly/tree/TreeBase.h"

#include "butterfly/UIButterfly.h"
#include "butterfly/tree/ButterFly3d.h"
#include "butterfly/tree/Tree3d.h"
#include "shell/UIControl.h"

namespace {

constexpr float outOfReach = 1900;
/// In pixels. A finger that strays this far is sweeping, not pressing.
constexpr float pressSlack = 20;

}  // namespace

void TreeBase::awake() {
  touchBase->RegistTouchFunc(
      [this](int, TouchBase::TouchBaseType type, Vec3 point) { OnTouch(type, point); });
}

void TreeBase::InitTree(int treeLevel, int butterNum, const std::vector<int>& ids,
                        const std::vector<int>& kinds, const std::vector<int>& levels,
                        const std::vector<std::string>& names) {
  showStage(treeLevel);
  // Only starts the routine: its first butterfly comes at a frame's end, after `HideTree` below
  // has run.
  world().scheduler.run(*this, DoCreateButterFly(butterNum, ids, kinds, levels, names));
  HideTree();
}

// Takes its lists by value, as the coroutine outlives the call that started it.
Routine TreeBase::DoCreateButterFly(int butterNum, std::vector<int> ids, std::vector<int> kinds,
                                    std::vector<int> levels, std::vector<std::string> names) {
  for (int i = 0; i < butterNum; ++i) {
    co_await endOfFrame();
    _currentTree->CreateButterFly(ids[i], kinds[i], levels[i], names[i]);
  }
}

void TreeBase::showStage(int treeLevel) {
  _currentTree = tree3Ds.at(treeLevel);
  // Perches must be matched before a butterfly asks this stage for a free one.
  _currentTree->CheckFreeSlots();
  for (Tree3d* tree : tree3Ds) {
    if (tree == _currentTree) tree->FadeIn();
    else tree->FadeOut();
  }
}

void TreeBase::ShowTree() {
  butterFlyCamera->setActive(true);
  isShow = true;
  _currentTree->ActiviteButterFlies();
  touchPoint->setLocalPosition({0, 0, outOfReach});
}

void TreeBase::HideTree() {
  isShow = false;
  butterFlyCamera->setActive(false);
  growthSparks->setActive(false);
  _currentTree->FreezeButterFlies();
}

void TreeBase::UpLevelTree(int treeLevel) {
  if (treeLevel < 0 || treeLevel >= std::ssize(tree3Ds) || tree3Ds[treeLevel] == _currentTree) return;
  // Must come before `showStage`, whose `CheckFreeSlots` looks only at butterflies the stage
  // already has.
  _currentTree->PassButterfliesToNextTree(*tree3Ds[treeLevel]);
  showStage(treeLevel);
  growthSparks->setActive(isShow);
  growthSparks->play();
}

void TreeBase::CreateNewButterFly(Vec3 position, bool isCompose, int newId, int newkind, int newlevel,
                                  const std::string& newname, const std::vector<int>& oldid) {
  if (isCompose)
    for (const int id : oldid) deleButterfly(id);
  _currentTree->CreateNewButterFly(newId, newkind, newlevel, newname, position);
}

void TreeBase::deleButterfly(int id) { _currentTree->RemoveButterById(id); }

void TreeBase::GotoTarget() {
  if (_currentTree->newOne) _currentTree->newOne->GotoTarget();
}

void TreeBase::OnTouch(TouchBase::TouchBaseType type, Vec2 pixel) {
  if (!_currentTree) return;  // The boot has yet to grow it.
  // A hidden scene or another dialog on top ends the press and ignores the touch.
  if (!isShow || !(ui().UIStack.empty() || ui().UIStack.isTop(UIButterfly::stackName)))
    return _currentTree->PointUp();
  switch (type) {
    case TouchBase::TouchBegan:
      _startTouchPos = pixel;
      _currentTree->PointDown();
      break;
    case TouchBase::TouchMove:
      // From 20 pixels on, the touch no longer counts as a long press, but it still stirs
      // butterflies it meets.
      if (glm::distance(pixel, _startTouchPos) >= pressSlack) _currentTree->PointUp();
      moveTouchPoint(pixel, 0);
      break;
    case TouchBase::TouchFinished:
      _currentTree->PointUp();
      moveTouchPoint(pixel, outOfReach);
      break;
  }
}

void TreeBase::moveTouchPoint(Vec2 pixel, float depth) {
  touchPoint->setLocalPosition({touchPoint->parent()->fromScreen(pixel), depth});
  // `feel` gets the world position, not the local one set above.
  for (ButterFly3d* butterfly : _currentTree->butterFlies) butterfly->feel(touchPoint->position());
}
