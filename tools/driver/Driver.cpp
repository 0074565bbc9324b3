/*
 * Runs the game on virtual time and plays it as a user would, by pushing input events and looking
 * at the nodes that show. The game advances only in frame, to which waiting, tapping, swiping and
 * taking pictures all come down. A restart replaces the whole world, and frame may carry one out
 * itself, so nodes found earlier must not be kept across it. Waits are counted in frames and end
 * in Stalled, with a description of the screen.
 */
#include "tools/driver/Driver.h"

#include <cmath>

#include "app/Game.h"
#include "engine/device/Files.h"
#include "engine/host/Offscreen.h"
#include "tools/driver/Interruptions.h"

using engine::InputEvent;
using engine::World;

namespace {

// Looks at this node alone. The searches below start at the top and skip a hidden node's whole
// subtree, which is how hidden parents count.
bool showsItself(const Node& node) { return node.activeSelf() && node.alpha > 0.01f; }

/// Like `Node::find`, among the nodes that show and that `accept` takes.
Node* findShown(const Node& under, std::string_view path, const std::function<bool(const Node&)>& accept) {
  // The first name is sought among the direct children, and the rest of the path below the match.
  // Names need not be adjacent, so tips/ok also finds an ok that lies deeper within tips.
  const std::size_t slash = path.find('/');
  for (int i = 0; i < under.childCount(); ++i) {
    Node& child = under.child(i);
    if (!showsItself(child) || child.name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos && accept(child)) return &child;
    // The last name matched but was not accepted, so its siblings are tried. Going on would be
    // wrong: npos + 1 is 0, and the whole path would be sought again below this child.
    if (slash == std::string_view::npos) continue;
    if (Node* found = findShown(child, path.substr(slash + 1), accept)) return found;
  }
  // No match begins at this level, so the whole path is tried one level down. A match that begins
  // higher up therefore wins.
  for (int i = 0; i < under.childCount(); ++i) {
    if (!showsItself(under.child(i))) continue;
    if (Node* found = findShown(under.child(i), path, accept)) return found;
  }
  return nullptr;
}

template <class T>
void collectShown(const Node& node, std::vector<T*>& found) {
  if (!showsItself(node)) return;
  // A parent is added before its children, so the results come in tree order, and front() is the
  // first in the tree.
  if (T* component = node.get<T>(); component && component->live()) found.push_back(component);
  for (int i = 0; i < node.childCount(); ++i) collectShown(node.child(i), found);
}

template <class T>
std::vector<T*> shownBelow(const Node& node) {
  std::vector<T*> found;
  collectShown(node, found);
  return found;
}

Options optionsFor(const Driver::Setup& setup) {
  // Without a directory of its own, a run keeps its services under its data: run gives
  // run/services, and content is read from run/services/content/.
  const auto servicesDir = setup.servicesDir.empty() ? setup.dataDir / "services" : setup.servicesDir;
  return {.device = {.dataDir = setup.dataDir,
                     .resourceDir = engine::Resources::ofThisProgram(),
                     .seed = setup.seed,
                     .clockStart = setup.clock,
                     .virtualTime = true,
                     .sound = setup.sound,
                     .developer = setup.developer},
          .servicesDir = servicesDir,
          .contentUrl = engine::fileUrl(servicesDir / "content/"),
          .size = setup.size};
}

}  // namespace

// The world is made from options_, so the class must declare options_ before world_.
Driver::Driver(const Setup& setup)
    : dismissesInterruptions(setup.dismissesInterruptions),
      options_(optionsFor(setup)),
      world_(app::makeWorld(options_, setup.size)) {}

Driver::~Driver() {
  // There is no world if building a new one threw in startAnew.
  if (world_) world_->quit();
}

void Driver::frame(const Callback& draw) {
  notify(beforeFrame);
  world_->frame(engine::Time::nominalDelta, draw);
  ++frames_;
  notify(afterFrame);
  // Comes last, because it destroys the world that the frame and both notifications still use.
  if (world_->exitRequested() == World::Exit::Restart) restart();
}

void Driver::step(int count) {
  constexpr int framesBetweenLooks = 10;
  for (int i = 0; i < count; ++i) {
    frame({});
    // Looks on every tenth frame since the driver was made, not since this call. A held pointer
    // rules it out, as a tap in the middle would break the swipe.
    if (dismissesInterruptions && !pressing_ && frames_ % framesBetweenLooks == 0) dismissInterruption(*this);
  }
}

void Driver::wait(float duration) {
  // Rounded up, so that even the shortest wait runs one frame.
  step(static_cast<int>(std::ceil(duration / engine::Time::nominalDelta)));
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit) {
  // The condition is tested before the first frame, so one that already holds costs nothing. A
  // limit of 3 allows three steps and four tests before it throws.
  for (int waited = 0; !condition(); ++waited) {
    if (waited == frameLimit)
      throw Stalled{fmt::format("Waited {} frames for {}.\n{}", waited, what, describeScreen())};
    step();
  }
}

Node& Driver::waitFor(std::string_view path) {
  waitUntil([&] { return shows(path); }, path);
  // No frame runs after the last look, so the node is still there.
  return *find(path);
}

void Driver::waitUntilGone(std::string_view path) {
  waitUntil([&] { return !shows(path); }, fmt::format("{} to go", path));
}

Node* Driver::find(std::string_view path) const {
  return findShown(world_->root(), path, [](const Node&) { return true; });
}

std::string Driver::textOf(std::string_view path) {
  const auto found = shownBelow<Text>(waitFor(path));
  return found.empty() ? "" : found.front()->text;
}

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> all;
  for (const Text* text : shownBelow<Text>(world_->root()))
    if (!text->text.empty()) all.push_back(text->text);
  return all;
}

bool Driver::showsText(std::string_view fragment) const {
  // The fragment must lie within one text; words split over two nodes are not found.
  return std::ranges::any_of(texts(),
                             [fragment](const auto& text) { return engine::contains(text, fragment); });
}

std::vector<Node*> Driver::reachableButtons() const {
  std::vector<Node*> reachable;
  for (const Button* button : shownBelow<Button>(world_->root()))
    if (canTap(button->node())) reachable.push_back(&button->node());
  return reachable;
}

std::string Driver::describeScreen() const {
  std::vector<std::string> paths;
  for (const Node* button : reachableButtons()) paths.push_back(button->path());
  return fmt::format("Texts: {}\nButtons in reach:\n  {}", engine::join(texts(), " | "),
                     engine::join(paths, "\n  "));
}

Vec2 Driver::centreOf(const Node& node) { return node.toScreen(node.rect().centre()); }

bool Driver::canTap(const Node& node) const {
  const auto* button = node.get<Button>();
  if (!node.activeInScene() || (button && !button->interactable)) return false;
  // The hit may be a child, such as a button's label, so being within the node is enough. Anything
  // else lying over the centre puts the node out of reach.
  const Node* hit = engine::hitCanvases(centreOf(node));
  return hit && hit->isWithin(node);
}

bool Driver::canTap(std::string_view path) const {
  return findShown(world_->root(), path, [this](const Node& node) { return canTap(node); }) != nullptr;
}

void Driver::tap(std::string_view path) {
  // Reach is tested during the search, so a covered node does not hide another one with the same
  // path that can be tapped.
  const auto reachable = [this](const Node& node) { return canTap(node); };
  tapWhenReady([&] { return findShown(world_->root(), path, reachable); }, path);
}

void Driver::tap(Node& node) {
  // Frames run while the tap waits, and the node may be destroyed in one of them. The handle then
  // turns empty and the wait goes on until it stalls.
  const Handle<Node> watched{&node};
  tapWhenReady([&] { return watched && canTap(*watched) ? watched.get() : nullptr; }, node.path());
}

void Driver::tapWhenReady(const std::function<Node*()>& target, std::string_view what) {
  constexpr float restingPixels = 2;
  std::optional<Vec2> lastSeen;
  // At rest means seen in two successive looks less than two pixels apart. Centres at 100, 140 and
  // 141 lead to a tap at 141. If the target disappears, lastSeen is cleared and the comparison
  // starts over.
  const auto atRest = [&] {
    const Node* node = target();
    const auto before = std::exchange(lastSeen, node ? std::optional{centreOf(*node)} : std::nullopt);
    return before && lastSeen && glm::distance(*before, *lastSeen) < restingPixels;
  };
  waitUntil(atRest, fmt::format("{} to come within reach", what));
  tapAt(*lastSeen);
}

// Each event gets a frame of its own, so a press and its release never fall into the same one.
// pressing_ changes before that frame runs.
void Driver::send(InputEvent event) {
  if (event.kind == InputEvent::Kind::Down) pressing_ = true;
  if (event.kind == InputEvent::Kind::Up) pressing_ = false;
  world_->input.push(std::move(event));
  frame({});
}

void Driver::tapAt(Vec2 pixel) {
  press(pixel);
  release();
}

void Driver::press(Vec2 pixel) { send({InputEvent::Kind::Down, pixel}); }

void Driver::moveTo(Vec2 pixel) { send({InputEvent::Kind::Move, pixel}); }

void Driver::release() { send({InputEvent::Kind::Up, world_->input.pointer().position}); }

void Driver::swipe(const std::vector<Vec2>& pixels, int framesPerLeg) {
  press(pixels.front());
  step();
  // Each leg starts at i = 1, as the pointer is already at its beginning, and ends exactly on the
  // next point: four frames go to 0.25, 0.5, 0.75 and 1. The list needs at least one point.
  for (std::size_t leg = 1; leg < pixels.size(); ++leg)
    for (int i = 1; i <= framesPerLeg; ++i)
      moveTo(engine::blend(pixels[leg - 1], pixels[leg],
                           static_cast<float>(i) / static_cast<float>(framesPerLeg)));
  release();
}

void Driver::turnWheel(Vec2 pixel, float notches) { send({InputEvent::Kind::Wheel, pixel, notches}); }

void Driver::pressKey(engine::Key key) { send({.kind = InputEvent::Kind::Key, .key = key}); }

void Driver::type(std::string text) { send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

void Driver::pause(float duration) {
  world_->setPaused(true);
  // The clock jumps while the world is paused, so the time away has passed when it resumes. No
  // frame runs here.
  world_->clock.jump(duration);
  world_->setPaused(false);
}

void Driver::restart(double away) {
  world_->quit();
  startAnew(away);
}

void Driver::kill() {
  // Unlike restart, this never calls quit. The store must be abandoned before startAnew destroys
  // the world.
  world_->store.abandon();
  startAnew(0);
}

void Driver::startAnew(double away) {
  world_->clock.jump(away);
  // Taken from the old world while it exists, so that time goes on from there in the new one.
  options_.device.clockStart = world_->clock.now();
  // Another run draws other numbers, or it would hand out the same ids again.
  ++*options_.device.seed;
  // The old world must be gone before the new one opens the same directories; assignment alone
  // would build the new one first.
  world_.reset();
  world_ = app::makeWorld(options_, *options_.size);
}

engine::Offscreen& Driver::offscreen() {
  // Made only when a picture is first drawn, so runs without pictures do without it.
  if (!offscreen_) offscreen_ = std::make_unique<engine::Offscreen>(*options_.size);
  return *offscreen_;
}

void Driver::drawFrame() {
  frame([this] { offscreen().draw(); });
}

void Driver::screenshot(const std::filesystem::path& file) {
  // Drawing and saving both happen inside the frame, so the file shows exactly that frame, even if
  // a restart follows it.
  frame([&] {
    offscreen().draw();
    offscreen().savePng(file);
  });
}
