#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Clip.h"

namespace engine {

/// Plays one clip at a time, chosen by name or by triggers.
///
///     animator.triggered("hint", flash).then("Idle");
///     animator.state("Leave", out).on("next", "Arrive");
///
/// Events fire once and in order, even in a long frame. A clip that is cut short jumps to its last pose
/// without its remaining events. Activating the node again resets the state, the triggers and the speed;
/// disabling the animator only holds it.
///
/// A state that loops and whose clip calls nothing (it may show and hide nodes) only adorns: nothing waits
/// for it to end, so it holds still while a dialog's backdrop covers it (see `Cover`), and the scene behind
/// is drawn once. A loop that tells the player something, or that the game's flow waits on, has events.
class Animator final : public Component {
 public:
  class State {
   public:
    /// `trigger` leads here from any state, this one included, or only from the state `from`.
    State& on(std::string trigger, std::string from = {});
    /// Goes on to `next` at the end.
    State& then(std::string next);
    State& loop();
    /// Plays whenever the node becomes active.
    State& initial();

   private:
    friend class Animator;
    struct Entrance {
      std::string trigger;
      std::string from;
    };

    Clip clip_;
    std::string name_;
    std::string next_;
    std::vector<Entrance> entrances_;
    bool loops_ = false;
    bool initial_ = false;
  };

  /// 0 holds the clip, the events that have not fired yet, and the triggers.
  float speed = 1;
  /// Goes on while the time scale is 0.
  bool unscaled = false;

  /// Adds a state, or replaces the clip of the one with that name.
  State& state(const std::string& name, Clip clip = {});
  /// A state that the trigger of the same name leads to from anywhere.
  State& triggered(const std::string& name, Clip clip = {}) { return state(name, std::move(clip)).on(name); }
  /// A state that was added before, to give it further ways in or out.
  State& edit(std::string_view name);
  bool hasState(std::string_view name) const { return find(name) != nullptr; }
  /// The length of that state's clip.
  float lengthOf(std::string_view name) const;

  /// Begins the state now and shows its first pose. Unknown names log an error, as unknown triggers do.
  void play(std::string_view name);
  /// Jumps ahead to `time` seconds into the current state. Events that are passed fire in the next frame.
  void seek(float time);
  /// Stays set until a transition takes it. Triggers are taken in the order in which they were set.
  void setTrigger(std::string_view trigger);

  /// Empty while no state has begun.
  std::string_view currentState() const;
  /// 1 once the clip has ended with all its events; a loop counts on.
  float normalizedTime() const;

 protected:
  void onDeactivate() override;
  void animate() override;

 private:
  const State* find(std::string_view name) const;
  const State* targetOf(std::string_view trigger) const;
  bool running() const { return live() && speed > 0; }
  /// The current state is an endless loop that only adorns.
  bool adorning() const;
  void takeTriggers();
  bool enter(const State& next);
  bool firePoseEvents(std::size_t first, float until);
  void cutShort();
  void advance(float duration);
  bool runTo(float time);
  void pose(float time);

  std::deque<State> states_;
  std::vector<std::string> triggers_;
  const State* current_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  int laps_ = 0;
  bool ended_ = false;
  std::uint64_t entries_ = 0;  ///< Tells whether an event has moved the animator on.
};

}  // namespace engine
