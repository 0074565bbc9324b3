#pragma once

#include <string>

#include "foundation/Engine.h"

class ButterflyFigure;
class Slot3d;
class TreeBase;
struct Flight;

/// A butterfly of a tree scene. It sits on a perch, flies to another, or waits newborn in front of a dialog.
class ButterFly3d : public Component {
 public:
  /// A newborn's scale is multiplied by the one in the limelight, and by the other as it leaves.
  static constexpr float limelightScale = 10;
  static constexpr float releaseScale = 1.8f;

  TreeBase* scene = nullptr;
  ButterflyFigure* figure = nullptr;
  Animator* animator = nullptr;
  Node* effect = nullptr;  ///< Only the largest show it.

  int selfId = 0;
  std::string selfName;
  Slot3d* _targetSlot = nullptr;  ///< Where it sits or flies to. A newborn has none.

  void InitButterFly(Slot3d& slot, int id, int level, const std::string& name);
  void BeNewCreated(int id, int level, const std::string& name, Vec3 position);
  /// Releases a newborn into the tree.
  void GotoTarget();
  void GoFly();
  /// Flies out of sight for good.
  void GoTrash();
  /// Takes off if a finger at that point of the scene touches it.
  void feel(Vec3 finger);
  /// Takes another pose on its perch.
  void ChangeState();
  /// Puts it on its perch at once and holds it still, until `Restart`.
  void Recover();
  void Restart();
  void RemoveSelf();

  bool flying() const { return _isFly; }
  bool atRest() const { return !_isFly && !_isFreezed && !isTrash; }

 private:
  void identify(int id, int level, const std::string& name);
  bool canTakeOff() const;
  void leavePerch();
  void flyTo(Slot3d& slot, Callback arrived);
  void follow(const Flight& flight, const Callback& arrived);
  void MoveOver(const Flight& flight, int pointIndex);
  void land();
  void settle(bool rightwards);

  int _level = 0;
  float _scaleRate = 1;
  bool _isFly = false;
  bool _isFreezed = false;
  bool isTrash = false;
  bool landsRightwards = false;
};
