/*
 * Drives the game with weighted random actions and a short idle spell after each, in stretches
 * that end with a proof that a level can still be reached. Each stretch draws new action weights
 * and forgets the likings for buttons, so it leans its own way. A hook on the driver's frames
 * consults the watchdog, records the screens and restarts a game that has quit. The choices come
 * from one seeded generator, so an added or reordered draw changes what a seed does from there on.
 */
#include "tools/driver/monkey/Monkey.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "foundation/UIDialog.h"
#include "tools/driver/monkey/WayBack.h"

namespace {

constexpr std::size_t actionsRemembered = 30;
constexpr int framesBetweenProofs = 2500;  ///< On average.
constexpr int framesBetweenLooks = 15;
constexpr std::array emphases{0.f, 1.f, 1.f, 4.f};

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {
  driver_.dismissesInterruptions = false;
  driver_.afterFrame = [this] { afterFrame(); };
  for (const DialogBase* screen : world().root().getAllBelow<DialogBase>())
    screens_[screen->node().name] = false;
}

// Takes the hook off the driver, which outlives this object and would otherwise call into it
// afterwards.
Monkey::~Monkey() { driver_.afterFrame = {}; }

void Monkey::play(std::int64_t frames) {
  const std::int64_t end = driver_.frames() + frames;
  while (driver_.frames() < end) {
    // Drawn from 1 to 5000 frames and cut off at `end`, so the last stretch closes with a proof
    // too.
    const std::int64_t proof = std::min(end, driver_.frames() + random_.range(1, 2 * framesBetweenProofs));
    changeMood();
    while (driver_.frames() < proof) {
      act();
      dawdle();
    }
    note("find the way back");
    findWayBack(driver_);
  }
}

std::string Monkey::trail() const {
  std::string text = fmt::format("At frame {}, after:", driver_.frames());
  for (const std::string& action : lastActions_) text += "\n" + action;
  return text;
}

void Monkey::afterFrame() {
  watchdog_.check();
  if (driver_.frames() % framesBetweenLooks == 0) noteScreens(world().root());
  if (world().exitRequested() != engine::World::Exit::Quit) return;
  note("start the game again, which has quit");
  driver_.restart();
}

// An inactive node hides everything below it, so its whole branch is skipped.
void Monkey::noteScreens(const Node& node) {
  if (!node.activeSelf()) return;
  if (node.get<DialogBase>()) screens_[node.name] = true;
  for (int i = 0; i < node.childCount(); ++i) noteScreens(node.child(i));
}

void Monkey::note(std::string action) {
  if (lastActions_.size() == actionsRemembered) lastActions_.pop_front();
  lastActions_.push_back(fmt::format("{:>8}  {}", driver_.frames(), action));
}

// The first action keeps its weight of 220, so the total stays above zero even if every other one
// is multiplied by 0.
void Monkey::changeMood() {
  // One that has nothing to work on, such as a swipe without a wheel, only lets time pass.
  actions_ = {
      {220, &Monkey::tapButton},      {50, &Monkey::tapButtonTwice}, {70, &Monkey::tapTwoButtons},
      {20, &Monkey::holdButton},      {70, &Monkey::tapSpot},        {35, &Monkey::drag},
      {10, &Monkey::turnWheel},       {50, &Monkey::typeText},       {60, &Monkey::pressBack},
      {150, &Monkey::swipeRightWord}, {35, &Monkey::swipeExtraWord}, {35, &Monkey::swipeNonsense},
      {110, &Monkey::solveLevel},     {12, &Monkey::pause},          {4, &Monkey::restart},
      {6, &Monkey::moveCalendar},     {14, &Monkey::switchFault},    {4, &Monkey::draw},
      {12, &Monkey::playOn},          {100, &Monkey::waitOutVideo},  {2, &Monkey::postMail},
  };
  // An even mix stays shallow: leaving some things out and overdoing others gets to the far corners.
  for (Action& action : actions_ | std::views::drop(1)) action.weight *= random_.pick(emphases);
  likings_.clear();
}

void Monkey::act() {
  std::vector<float> weights;
  for (const Action& action : actions_) weights.push_back(action.weight);
  (this->*actions_[drawIndex(weights)].perform)();
}

// Picks an index in proportion to its weight; the list must not be empty. Weights 2, 0, 3 become
// the running totals 2, 2, 5: a draw of 1.9 gives index 0, and one of 2 gives index 2, past the
// zero weight. The search leaves out the last total, so a draw rounded up to it still gives a
// valid index.
std::size_t Monkey::drawIndex(std::vector<float> weights) {
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const float drawn = random_.value() * weights.back();
  return std::upper_bound(weights.begin(), weights.end() - 1, drawn) - weights.begin();
}

void Monkey::dawdle() {
  // Mostly too short for a transition to end; seldom long enough for a video or a victory.
  constexpr std::array longest{1, 4, 4, 12, 12, 12, 25, 25, 40, 60};
  driver_.step(random_.range(0, random_.chance(0.02f) ? 400 : random_.pick(longest)));
}
