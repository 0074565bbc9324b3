#include "engine/core/World.h"

#include <stdexcept>

#include "engine/draw/Fonts.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

World* current = nullptr;

std::unique_ptr<Node> inactiveRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  root->setActive(false);
  return root;
}

}  // namespace

World& world() { return *current; }

World::World(DeviceOptions deviceOptions, Vec2 screenPixels)
    : Device(std::move(deviceOptions)),
      screenSize_(screenPixels),
      fonts_(std::make_unique<Fonts>(resources)),
      root_(inactiveRoot("scene")),
      workbench_(inactiveRoot("workbench")) {
  if (current) throw std::logic_error("There is a world already");
  current = this;
}

World::~World() {
  // Suspended work goes first, since it may refer to anything; then the scene, which may refer to services.
  scheduler.clear();
  componentRoutines_.clear();
  tweens.clear();
  posted_.clear();
  root_.reset();
  workbench_.reset();
  while (!kept_.empty()) kept_.pop_back();
  current = nullptr;
}

void World::resize(Vec2 screenPixels) {
  screenSize_ = screenPixels;
  for (Canvas* canvas : canvases_) canvas->fitToScreen();
}

void World::begin() {
  // Components measure the screen as they awake, whichever canvas they lie on.
  for (Canvas* canvas : root_->getAllBelow<Canvas>()) canvas->fitToScreen();
  root_->setActive(true);
}

void World::frame(float realSeconds, const Callback& draw) {
  advanceTime(realSeconds);
  input.beginFrame();
  beginFrame(realSeconds);
  runPosted();
  startNewComponents();
  runPhase(&Component::update);
  componentRoutines_.stepFrame();
  scheduler.stepFrame();
  tweens.advance(time);
  runPhase(&Component::animate);
  runPhase(&Component::lateUpdate);
  runPhase(&Component::layout);
  if (draw) draw();
  componentRoutines_.stepEndOfFrame();
  scheduler.stepEndOfFrame();
  freeDestroyedNodes();
  dropDeadComponents();
  endFrame();
  if (stayingUntilSaved_ && !store.failing()) requestExit(Exit::Quit);
}

void World::advanceTime(float realSeconds) {
  ++time.frame;
  time.realDelta = realSeconds;
  time.delta = realSeconds * time.scale;
  time.now += time.delta;
  time.realNow += realSeconds;
}

void World::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  forEachLive([paused](Component& component) { component.onPause(paused); });
  suspend(paused);
}

bool World::quit() {
  setPaused(true);
  forEachLive([](Component& component) { component.onQuit(); });
  return store.flush();
}

void World::stayUntilSaved() {
  stayingUntilSaved_ = true;
  exit_ = Exit::None;
  setPaused(false);
}

void World::post(const Tracked& owner, Callback completion, float delay) {
  posted_.push_back({&owner, std::move(completion), time.realNow + delay, time.frame});
}

void World::runPosted() {
  std::vector<Posted> due;
  std::vector<Posted> waiting;
  for (Posted& posted : posted_) {
    // Input comes first in a frame, so a tap may have posted in this very one.
    const bool ripe = posted.frame < time.frame && posted.due <= time.realNow;
    (ripe ? due : waiting).push_back(std::move(posted));
  }
  posted_ = std::move(waiting);
  std::ranges::stable_sort(due, {}, &Posted::due);
  for (const Posted& posted : due)
    if (posted.owner) posted.completion();
}

std::size_t World::nextSlot() {
  static std::size_t count = 0;
  return count++;
}

void World::keep(std::size_t slot, std::shared_ptr<void> object) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = object.get();
  kept_.push_back(std::move(object));
}

void World::startNewComponents() {
  for (std::size_t i = 0; i < live_.size(); ++i)
    if (live_[i] && !std::exchange(live_[i]->started_, true)) live_[i]->start();
}

// A component that becomes live during a phase still takes part in it, so that it is never drawn in a state
// that its own hooks have not seen; one that leaves and returns takes part only once.
void World::runPhase(void (Component::*hook)()) {
  ++phase_;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Component* component = live_[i];
    if (!component || std::exchange(component->lastPhase_, phase_) == phase_) continue;
    if (!std::exchange(component->started_, true)) component->start();
    if (component->live()) (component->*hook)();
  }
}

void World::forEachLive(const std::function<void(Component&)>& visit) {
  for (std::size_t i = 0, count = live_.size(); i < count; ++i)
    if (live_[i]) visit(*live_[i]);
}

void World::dropDeadComponents() {
  if (std::erase(live_, nullptr) == 0) return;
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
}

void World::freeDestroyedNodes() {
  // By index, because `onDisable` may destroy further nodes.
  for (std::size_t i = 0; i < destroyed_.size(); ++i) {
    Node* node = destroyed_[i].get();
    if (!node) continue;
    node->setActive(false);
    node->detach();
  }
  destroyed_.clear();
}

}  // namespace engine
