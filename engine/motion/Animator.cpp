/*
 * Runs a state machine over clips, frame by frame. `animate` begins the initial state when none is
 * current, takes waiting triggers, then lets `advance` spend the frame's time, which may span
 * several laps or states. `enter` is the one way into a state, and `runTo` plays up to a moment,
 * event by event. Callbacks may start another state or switch the node off midway; `entries_`
 * counts such changes, so that the code that called them stops before it touches the old state.
 */
#include "engine/motion/Animator.h"

#include <ranges>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/ui/Cover.h"

namespace engine {

Animator::State& Animator::State::on(std::string trigger, std::string from) {
  entrances_.push_back({std::move(trigger), std::move(from)});
  return *this;
}

Animator::State& Animator::State::then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animator::State& Animator::State::loop() {
  loops_ = true;
  return *this;
}

Animator::State& Animator::State::initial() {
  initial_ = true;
  return *this;
}

Animator::State& Animator::state(const std::string& name, Clip clip) {
  // A known name keeps its entrances, its successor and its flags. The deque keeps returned
  // references and `current_` valid while states are added.
  const auto existing = std::ranges::find(states_, name, &State::name_);
  State& added = existing != states_.end() ? *existing : states_.emplace_back();
  added.name_ = name;
  added.clip_ = std::move(clip);
  // In order of their beginnings, so that when one step passes two tracks on a property, the later
  // one writes last.
  std::ranges::stable_sort(added.clip_.tracks_, {}, &Clip::Track::begin);
  return added;
}

Animator::State& Animator::edit(std::string_view name) {
  const auto existing = std::ranges::find(states_, name, &State::name_);
  return existing != states_.end() ? *existing : state(std::string{name});
}

const Animator::State* Animator::find(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name_);
  return found == states_.end() ? nullptr : &*found;
}

float Animator::lengthOf(std::string_view name) const {
  const State* found = find(name);
  return found ? found->clip_.length() : 0;
}

std::string_view Animator::currentState() const { return current_ ? current_->name_ : std::string_view{}; }

float Animator::normalizedTime() const {
  if (ended_) return 1;
  if (!current_ || current_->clip_.length() == 0) return 0;
  // Halfway through the third lap gives 2.5. The cap keeps a clip at its last pose from reading as
  // ended while events are still due.
  return static_cast<float>(laps_) + std::min(time_ / current_->clip_.length(), 0.9999f);
}

void Animator::play(std::string_view name) {
  if (const State* next = find(name)) enter(*next);
  else log::error("The animator of {} has no state \"{}\"", node().path(), name);
}

void Animator::seek(float time) {
  // An earlier time changes nothing, as `pose` never goes back.
  if (current_) pose(std::min(time, current_->clip_.length()));
}

void Animator::setTrigger(std::string_view trigger) {
  const auto entersBy = [trigger](const State& state) {
    return std::ranges::find(state.entrances_, trigger, &State::Entrance::trigger) != state.entrances_.end();
  };
  if (std::ranges::none_of(states_, entersBy))
    return log::error("The animator of {} has no trigger \"{}\"", node().path(), trigger);
  if (!node().activeInScene()) return;
  // Setting a waiting trigger again moves it to the back of the queue.
  std::erase(triggers_, trigger);
  triggers_.emplace_back(trigger);
}

void Animator::onDeactivate() {
  // Tells a `runTo` or `enter` still on the stack that its state is gone, as `current_` is now
  // null.
  ++entries_;
  current_ = nullptr;
  ended_ = false;
  triggers_.clear();
  speed = 1;
}

void Animator::animate() {
  if (!current_) {
    const auto first = std::ranges::find(states_, true, &State::initial_);
    if (first != states_.end()) enter(*first);
  }
  takeTriggers();
  if (adorning() && world().state<Cover>().holds(node())) return;
  if (running()) advance((unscaled ? world().time.realDelta : world().time.delta) * speed);
}

bool Animator::adorning() const {
  // A loop without any events counts as well.
  return current_ && current_->loops_ && std::ranges::all_of(current_->clip_.events_, &Clip::Event::visual);
}

const Animator::State* Animator::targetOf(std::string_view trigger) const {
  // If several states fit, the one added first wins.
  for (const State& state : states_) {
    for (const State::Entrance& entrance : state.entrances_) {
      const bool fromHere = entrance.from.empty() || entrance.from == currentState();
      if (entrance.trigger == trigger && fromHere) return &state;
    }
  }
  return nullptr;
}

void Animator::takeTriggers() {
  // Triggers that the events of these states set wait for the next frame, so that this ends.
  for (std::size_t left = triggers_.size(); left > 0 && running(); --left) {
    // A trigger that leads nowhere from here stays set and does not block those behind it.
    const auto taken =
        std::ranges::find_if(triggers_, [this](const auto& trigger) { return targetOf(trigger); });
    if (taken == triggers_.end()) return;
    const State& next = *targetOf(*taken);
    // Erased before entering, so that an event of the new state can set the same trigger anew.
    triggers_.erase(taken);
    if (enter(next)) runTo(0);
  }
}

/// False when showing or hiding a node moved the animator on or switched it off.
bool Animator::enter(const State& next) {
  const std::uint64_t leaving = entries_;
  cutShort();
  // A node hidden by the old clip's last events may have switched this animator off.
  if (entries_ != leaving) return false;
  ++entries_;
  current_ = &next;
  time_ = 0;
  nextEvent_ = 0;
  laps_ = 0;
  ended_ = false;
  // Backwards, so that of two tracks on one property the earlier gives the first pose.
  for (const Clip::Track& track : std::views::reverse(next.clip_.tracks_)) track.sample(0);
  return firePoseEvents(0, 0);
}

void Animator::cutShort() {
  // `ended_` is set first, so a callback below that enters a state does not cut this one short
  // again.
  if (!current_ || std::exchange(ended_, true)) return;
  pose(current_->clip_.length());
  firePoseEvents(nextEvent_, current_->clip_.length());
}

bool Animator::firePoseEvents(std::size_t first, float until) {
  const std::uint64_t entry = entries_;
  const auto& events = current_->clip_.events_;
  for (std::size_t i = first; entries_ == entry && i < events.size() && events[i].time <= until; ++i)
    if (events[i].visual) events[i].callback();
  return entries_ == entry;
}

void Animator::advance(float duration) {
  while (current_ && !ended_) {
    const State& playing = *current_;
    const float length = playing.clip_.length();
    // With a loop of 0.5 s at 0.4, a step of 0.25 leaves 0.15 for the next lap.
    const float beyond = time_ + duration - length;
    if (!runTo(std::min(time_ + duration, length)) || beyond < 0) return;

    // A loop of no length would spin here forever, so it ends like a plain clip.
    if (playing.loops_ && length > 0) {
      // Kept aside because `enter` sets the laps to 0.
      const int laps = laps_ + 1;
      ended_ = true;
      if (!enter(playing)) return;
      laps_ = laps;
    } else {
      ended_ = true;
      if (playing.next_.empty()) return;
      play(playing.next_);
      // States of no length that lead to each other in a ring would never use up the time, so the
      // rest waits for the next frame.
      if (length == 0) return;
    }
    duration = beyond;
  }
}

/// False when an event held the animator, moved it on or switched it off.
bool Animator::runTo(float time) {
  const std::uint64_t entry = entries_;
  const auto& events = current_->clip_.events_;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time) {
    // Counted before the call: an event that holds the animator is not repeated, and one that
    // enters a state leaves that state's own count alone.
    const Clip::Event& event = events[nextEvent_++];
    pose(event.time);
    notify(event.callback);
    if (entries_ != entry || !running()) return false;
  }
  pose(time);
  return true;
}

void Animator::pose(float time) {
  // A step from 0.25 to 0.4 still samples a track that ends at 0.3, which lands it on its last
  // value; the step after that leaves it alone.
  for (const Clip::Track& track : current_->clip_.tracks_)
    if (time > time_ && time >= track.begin && time_ < track.end) track.sample(time);
  time_ = std::max(time_, time);
}

}  // namespace engine
