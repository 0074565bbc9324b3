/*
 * Moves one butterfly between perches. It starts either on a slot, through `InitButterFly`, or
 * frozen in the limelight, through `BeNewCreated`, until `GotoTarget` hands it to the tree. A
 * flight runs through `flyTo`, `follow` and `land`, which either settles it in a pose or sends it
 * off again. `_targetSlot` is the perch it holds or is heading for, and that slot's `IsFree` stays
 * false meanwhile.
 */
#include "butterfly/tree/ButterFly3d.h"

#include "butterfly/Collection.h"
#include "butterfly/tree/Flight.h"
#include "butterfly/tree/Slot3d.h"
#include "butterfly/tree/Tree3d.h"
#include "butterfly/tree/TreeBase.h"

namespace {

// By level.
constexpr std::array butterScaleLevel{0.5f, 0.8f, 1.1f};
constexpr std::array newbornScaleLevel{0.55f, 0.65f, 0.75f};

constexpr float releaseDepth = -15;
constexpr float fingerRadius = 0.45f;
constexpr float wingRadius = 0.8f;  ///< At a scale of 1.
// An index into the flight's path, not a time: `MoveOver` starts the landing animation when this
// point is next.
constexpr int brakingPoint = 70;
constexpr float fliesOnChance = 0.3f;
// Seconds.
constexpr float liftOffTime = 0.3f;
constexpr float turnTime = 0.2f;
constexpr float settleTime = 0.5f;

struct Pose {
  const char* trigger;
  Vec3 rotation;
};
/// The first of either side is sideways, which not every perch allows.
constexpr std::array<Pose, 4> leftDirStates{{{"stay_9clock", {75, 0, 90}},
                                             {"stay_12clock", {15, 0, 0}},
                                             {"stay_11clock", {30, 0, 30}},
                                             {"stay_11clock", {10, -15, 15}}}};
constexpr std::array<Pose, 4> rightDirStates{{{"stay_3clock", {75, 0, -90}},
                                              {"stay_12clock", {15, 0, 0}},
                                              {"stay_1clock", {30, 0, -30}},
                                              {"stay_1clock", {10, 15, -15}}}};
/// Each pose once, the two sideways ones first.
constexpr std::array firstPoses{rightDirStates[0], leftDirStates[0], leftDirStates[2], leftDirStates[1],
                                rightDirStates[2], leftDirStates[3], rightDirStates[3]};

void strike(ButterFly3d& butterfly, const Pose& pose, float duration) {
  butterfly.animator->speed = 1;
  butterfly.animator->setTrigger(pose.trigger);
  tween::rotate(butterfly.node(), pose.rotation, duration);
}

/// The head points up at 0.
Vec3 heading(Vec3 from, Vec3 to) { return {0, 0, engine::angleOf(to - from) - 90}; }

}  // namespace

void ButterFly3d::identify(int id, int level, const std::string& name) {
  selfId = id;
  selfName = name;
  _level = level;
  effect->setActive(level >= butterflies::largest);
}

void ButterFly3d::InitButterFly(Slot3d& slot, int id, int level, const std::string& name) {
  identify(id, level, name);
  _targetSlot = &slot;
  slot.IsFree = false;
  _scaleRate = butterScaleLevel.at(level);
  node().setPosition(slot.node().position());
  node().setScale(_scaleRate);
  // Starting at 2 skips the two sideways poses, which need a slot with `IsDown`.
  strike(*this, firstPoses[world().random.range(slot.IsDown ? 0 : 2, static_cast<int>(firstPoses.size()))],
         0.1f);
}

void ButterFly3d::BeNewCreated(int id, int level, const std::string& name, Vec3 position) {
  identify(id, level, name);
  _isFreezed = true;
  _scaleRate = newbornScaleLevel.at(level);
  // The parent changes before the position is set, because `Keep::Local` would otherwise carry the
  // butterfly away from `position`.
  node().setParent(*scene->limelight, Keep::Local);
  node().setPosition(position);
  node().setScale(_scaleRate * limelightScale);
  animator->play("wait");
}

void ButterFly3d::GotoTarget() {
  // Answers once per newborn; a butterfly that is not frozen ignores the call.
  if (!std::exchange(_isFreezed, false)) return;
  // Read before the change of parent, which moves the node. Converted back into the tree's own
  // coordinates, it lets the butterfly go on from the same spot on the screen.
  const Vec2 onScreen = node().toScreen();
  Node& tree = *scene->GetCurTree()->butterflyFather;
  node().setParent(tree, Keep::Local);
  node().setLocalPosition({tree.fromScreen(onScreen), releaseDepth});
  node().setScale(_scaleRate * releaseScale);
  GoFly();
}

bool ButterFly3d::canTakeOff() const { return scene->isShow && !_isFly && !isTrash; }

void ButterFly3d::GoFly() {
  // The new slot is looked up before `flyTo` gives the old one back, so the old perch is still
  // marked as taken during the search.
  if (canTakeOff()) flyTo(scene->GetCurTree()->FindFreeSlot(), [this] { land(); });
}

void ButterFly3d::GoTrash() {
  if (!canTakeOff()) return;
  flyTo(*world().random.pick(scene->trashSlots), [this] {
    isTrash = true;
    Recover();
  });
}

void ButterFly3d::feel(Vec3 finger) {
  // The reach grows with the butterfly: at level 1 it is 0.45 + 0.8 * 0.8 = 1.09, at level 2 it is
  // 1.33.
  if (atRest() && glm::distance(finger, node().position()) <= fingerRadius + wingRadius * _scaleRate) GoFly();
}

void ButterFly3d::leavePerch() {
  if (_targetSlot) scene->GetCurTree()->giveBack(*std::exchange(_targetSlot, nullptr));
}

void ButterFly3d::flyTo(Slot3d& slot, Callback arrived) {
  leavePerch();
  _targetSlot = &slot;
  // Claimed at take-off rather than on landing, so the slot is marked as taken for the whole
  // flight.
  slot.IsFree = false;
  _isFly = true;

  const Flight flight{node().position(), slot.node().position()};
  landsRightwards = flight.landsRightwards;
  animator->setTrigger("fly_start");
  // Ends a turn into a pose that may still be running, which would work against the rotation
  // below. The butterfly leaves the perch after 0.3 + 0.2 = 0.5 seconds.
  tween::kill(node());
  tween::rotate(node(), flight.turns ? heading(node().position(), flight.path[1]) : Vec3{0}, turnTime)
      .delay(liftOffTime)
      .onComplete([this, flight, arrived = std::move(arrived)] { follow(flight, arrived); });
}

void ButterFly3d::follow(const Flight& flight, const Callback& arrived) {
  animator->setTrigger("fly");
  _scaleRate = butterScaleLevel.at(_level);
  // Shares the path's duration and easing, so a newborn reaches its size in the tree just as it
  // lands.
  tween::scale(node(), _scaleRate, flight.duration).ease(flight.animationCurve);
  // The callbacks outlive this call, which is why they hold their own copy of the flight.
  tween::path(node(), flight.path, flight.duration)
      .ease(flight.animationCurve)
      .onWaypoint([this, flight](int passed) { MoveOver(flight, passed + 1); })
      .onComplete(arrived);
}

void ButterFly3d::MoveOver(const Flight& flight, int pointIndex) {
  // Faces along the stretch that begins now. After the last point there is no next one, and the
  // rotation stays.
  if (flight.turns && pointIndex < std::ssize(flight.path))
    node().rotation = heading(flight.path[pointIndex - 1], flight.path[pointIndex]);
  if (pointIndex == brakingPoint) animator->setTrigger("fly_end");
}

void ButterFly3d::land() {
  // Cleared first, because `GoFly` refuses a butterfly that is still marked as flying.
  _isFly = false;
  if (world().random.chance(fliesOnChance)) GoFly();
  else settle(landsRightwards);
}

void ButterFly3d::ChangeState() {
  if (scene->isShow && !isTrash && _targetSlot) settle(world().random.chance(0.5f));
}

void ButterFly3d::settle(bool rightwards) {
  const auto& poses = rightwards ? rightDirStates : leftDirStates;
  // Needs a slot. Index 0 is the sideways pose, left out unless the slot has `IsDown`.
  strike(*this, poses[world().random.range(_targetSlot->IsDown ? 0 : 1, static_cast<int>(poses.size()))],
         settleTime);
}

// Freezes the butterfly at once. One in flight jumps to the slot it had already claimed, while a
// newborn without a slot keeps its place and size. `_isFly` is cleared here since the flight is
// cut off before `land`.
void ButterFly3d::Recover() {
  tween::kill(node());
  if (_targetSlot) {
    node().setPosition(_targetSlot->node().position());
    // A newborn may have been cut short on its way down from the size it was released at.
    _scaleRate = butterScaleLevel.at(_level);
    node().setScale(_scaleRate);
  }
  animator->speed = 0;
  animator->setEnabled(false);
  _isFly = false;
}

void ButterFly3d::Restart() {
  animator->setEnabled(true);
  animator->speed = 1;
  // A fresh pose is struck here, as `Recover` may have stopped the animation halfway through a
  // flight.
  ChangeState();
}

void ButterFly3d::RemoveSelf() {
  // The tweens hold this butterfly in their callbacks, so they end before the node is destroyed.
  // The slot and the tree's list are also released first, or the tree would keep a pointer to a
  // butterfly that is gone.
  tween::kill(node());
  leavePerch();
  std::erase(scene->GetCurTree()->butterFlies, this);
  node().destroy();
}
