#pragma once

#include <string>
#include <vector>

#include "shell/TouchBase.h"

class Slot3d;
class Tree3d;

/// One scene of the event: a tree in all its stages, and the finger that stirs its butterflies up. It only
/// shows the collection, and never changes the player record.
class TreeBase : public Component {
 public:
  int sceneID = 0;
  std::vector<Tree3d*> tree3Ds;     ///< By level.
  std::vector<Slot3d*> trashSlots;  ///< Out of sight: the first on the left, the second on the right.
  Node* butterFlyCamera = nullptr;  ///< Holds all that the scene shows.
  /// In front of the dialogs, where a newborn waits to be released.
  Node* limelight = nullptr;
  Node* touchPoint = nullptr;
  Particles* growthSparks = nullptr;
  TouchBase* touchBase = nullptr;
  bool isShow = false;

  /// Puts the stored butterflies on the tree, one in each frame, and leaves the scene hidden.
  void InitTree(int treeLevel, int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                const std::vector<int>& levels, const std::vector<std::string>& names);
  void ShowTree();
  void HideTree();
  void UpLevelTree(int treeLevel);
  Tree3d* GetCurTree() const { return _currentTree; }

  /// Shows a newborn at a world position of the dialogs' canvas. With `isCompose` it replaces `oldid`.
  void CreateNewButterFly(Vec3 position, bool isCompose, int newId, int newkind, int newlevel,
                          const std::string& newname, const std::vector<int>& oldid);
  void deleButterfly(int id);
  /// Lets the newborn fly into the tree.
  void GotoTarget();

 protected:
  void awake() override;
  void update() override { touchBase->InvokeUpdate(); }

 private:
  void showStage(int treeLevel);
  Routine DoCreateButterFly(int butterNum, std::vector<int> ids, std::vector<int> kinds,
                            std::vector<int> levels, std::vector<std::string> names);
  void OnTouch(TouchBase::TouchBaseType type, Vec2 pixel);
  void moveTouchPoint(Vec2 pixel, float depth);

  Tree3d* _currentTree = nullptr;
  Vec2 _startTouchPos{0};
};
