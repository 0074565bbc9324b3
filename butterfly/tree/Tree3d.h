#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

class ButterFly3d;
class Slot3d;
class TreeBase;

/// One stage of a tree's growth, with its perches. The stage that shows has all the scene's butterflies, and
/// keeps them stirring.
class Tree3d : public Component {
 public:
  TreeBase* fatherBase = nullptr;
  Image* BG = nullptr;
  Node* butterflyFather = nullptr;
  Template<ButterFly3d> butterFlyPre;
  Template<Slot3d> slotPre;
  std::vector<Slot3d*> slots;

  std::vector<Slot3d*> freeSlots;
  std::vector<ButterFly3d*> butterFlies;
  Handle<ButterFly3d> newOne;  ///< The last to be born in front of a dialog.

  void FadeIn();
  void FadeOut();
  void PassButterfliesToNextTree(Tree3d& next);

  /// Also moves butterflies from another stage's perches to this one's at the same places.
  void CheckFreeSlots();
  /// Takes a perch off the free list. A full tree gets another, beyond the edge of the screen.
  Slot3d& FindFreeSlot();
  void giveBack(Slot3d& slot);

  void CreateButterFly(int id, int kind, int level, const std::string& name);
  void CreateNewButterFly(int id, int kind, int level, const std::string& name, Vec3 position);
  void RemoveButterById(int id);
  void FreezeButterFlies();
  void ActiviteButterFlies();

  /// One that is at rest; null when a few random tries find none.
  ButterFly3d* FindFreeButterfly() const;
  void ChangeButterflyState();
  void ResetInterval();
  void PointDown();
  void PointUp() { isLongPress = false; }

 protected:
  void update() override;

 private:
  ButterFly3d& addButterfly(int kind);
  void addSpareSlot();
  void timeLongPress();
  Routine DoAllButterGoFly();

  float interval = 0;  ///< Until the next butterfly stirs.
  bool isLongPress = false;
  float longPressTime = 0;
};
