#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Node;

/// Behaviour attached to a node. A component is live while it is enabled and its node is active in the
/// scene; only live components get the per-frame hooks, in the order in which they became live.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not available in the constructor.
  Node& node() const { return *node_; }
  /// Switches the node, not just this component.
  void setActive(bool active);
  bool activeSelf() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool live() const { return liveIndex_ != notLive; }

  /// Runs the first step at once. The routine stops when the node goes inactive, and does not begin on an
  /// inactive one: `World::scheduler` is for work that must outlast that.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutines();

 protected:
  /// Once, inside the call that first makes the node active.
  virtual void awake() {}
  /// Whenever the component becomes live, or ceases to be.
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Whenever the node goes inactive, whether or not the component is enabled.
  virtual void onDeactivate() {}
  /// Once, after `awake` and before the first per-frame hook.
  virtual void start() {}
  virtual void update() {}
  /// After routines and tweens.
  virtual void animate() {}
  virtual void lateUpdate() {}
  /// Last before drawing.
  virtual void layout() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}

 private:
  friend class Node;
  friend class World;
  static constexpr std::size_t notLive = static_cast<std::size_t>(-1);

  void refresh();

  Node* node_ = nullptr;
  std::size_t liveIndex_ = notLive;
  std::uint64_t lastPhase_ = 0;
  bool enabled_ = true;
  bool awoke_ = false;
  bool started_ = false;
  bool hasRoutines_ = false;
};

}  // namespace engine
