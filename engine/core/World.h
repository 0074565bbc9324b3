#pragma once

#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Messenger.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/motion/Tweens.h"

namespace engine {

class Canvas;
class Fonts;

/// One run of the program. It owns everything, so destroying it and making another is a restart.
/// Only one exists at a time; `world()` returns it.
class World final : public Device, public Tracked {
 public:
  enum class Exit { None, Quit, Restart };

  World(DeviceOptions deviceOptions, Vec2 screenPixels);
  ~World();

  Time time;
  Input input;
  Scheduler scheduler{time};
  Tweens tweens;
  Messenger messenger;
  Messenger sdkMessenger;
  Templates templates;

  /// Inactive until `begin`, so that the whole scene is wired before anything in it awakes.
  Node& root() { return *root_; }
  Fonts& fonts() { return *fonts_; }
  Vec2 screenSize() const { return screenSize_; }
  void resize(Vec2 screenPixels);
  /// The live canvases, back to front.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  /// Counts the changes of what the scene holds and in what order: a component that comes to life or ceases
  /// to be (as a node is shown, hidden, made or destroyed), a node that changes parents or places among its
  /// siblings. What would take a press anywhere is the same as long as it is, unless something moved,
  /// resized or faded.
  std::uint64_t sceneChanges() const { return sceneChanges_; }

  void begin();
  /// One frame of `realSeconds`. `draw` runs at the moment when the frame is ready to be shown.
  void frame(float realSeconds, const Callback& draw = {});
  /// Tells the components, then writes the store out.
  void setPaused(bool paused);
  /// Pauses, tells the components, and writes the store out. The last call before destruction, unless the
  /// store could not be written: then it returns false, and the run may go on (see `stayUntilSaved`).
  bool quit();
  /// Takes back a quit whose write failed: the run goes on until a write succeeds, or the exit is asked
  /// again.
  void stayUntilSaved();
  bool stayingUntilSaved() const { return stayingUntilSaved_; }
  /// Asks whoever runs the frames to end the run after this one.
  void requestExit(Exit how) { exit_ = how; }
  Exit exitRequested() const { return exit_; }

  /// Runs `completion` early in a later frame, `delay` real seconds from now, unless `owner` is gone by then.
  void post(const Tracked& owner, Callback completion, float delay = 0);

  /// The world's one object of type T, made on first use: what would otherwise be a static variable.
  template <class T>
  T& state() {
    if (!find<T>()) provide<T>(std::make_shared<T>());
    return *find<T>();
  }
  /// Installs the implementation of an interface, for `service<T>()`.
  template <class T>
  T& provide(std::shared_ptr<T> object) {
    keep(slotOf<T>(), object);
    return *object;
  }
  template <class T>
  T* find() const {
    const std::size_t slot = slotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

 private:
  friend class Canvas;
  friend class Component;
  friend class Node;
  friend Node& workbench();

  struct Posted {
    Handle<const Tracked> owner;
    Callback completion;
    double due;
    std::uint64_t frame;
  };

  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }
  static std::size_t nextSlot();
  void keep(std::size_t slot, std::shared_ptr<void> object);

  void advanceTime(float realSeconds);
  void runPosted();
  void startNewComponents();
  void runPhase(void (Component::*hook)());
  void forEachLive(const std::function<void(Component&)>& visit);
  void dropDeadComponents();
  void freeDestroyedNodes();

  Vec2 screenSize_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<Node> workbench_;
  Scheduler componentRoutines_{time};
  std::vector<Component*> live_;  ///< Null where a component has left since the frame began.
  std::vector<Canvas*> canvases_;
  std::vector<Handle<Node>> destroyed_;
  std::vector<Posted> posted_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> kept_;
  std::uint64_t phase_ = 0;
  std::uint64_t sceneChanges_ = 0;
  bool paused_ = false;
  bool stayingUntilSaved_ = false;
  Exit exit_ = Exit::None;
};

World& world();

/// The implementation that the application chose for the interface T.
template <class T>
T& service() {
  return *world().find<T>();
}

}  // namespace engine
