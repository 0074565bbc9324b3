/*
 * Runs one growth stage of a tree: its fade, its perches and the butterflies' idle life. When the
 * stage changes, the old one hands over its butterflies, and `CheckFreeSlots` must then match them
 * to the new perches before one is given out. While the scene shows, `update` times the long
 * press, which sends the resting butterflies up in a wave, and now and then stirs a single one.
 */
#include "butterfly/tree/Tree3d.h"

#include "butterfly/ButterflyFigure.h"
#include "butterfly/tree/ButterFly3d.h"
#include "butterfly/tree/Slot3d.h"
#include "butterfly/tree/TreeBase.h"
#include "engine/ui/Cover.h"

namespace {

constexpr float fadeTime = 1.5f;
/// Seconds between two stirrings of any one butterfly, on average.
constexpr float intervalRate = 5;
/// Of ten stirrings, this many are flights.
constexpr int flyStateRate = 2;
constexpr float longPressInterval = 0.5f;
constexpr float takeOffGap = 0.05f;

bool atSamePlace(const Slot3d& a, const Slot3d& b) {
  const Vec3 apart = a.node().position() - b.node().position();
  return glm::dot(apart, apart) < 1e-10f;
}

}  // namespace

void Tree3d::FadeIn() {
  setActive(true);
  // Without this, a fade-out still running would switch the stage off when it ends.
  tween::kill(*BG);
  tween::fade(*BG, 1, fadeTime);
}

void Tree3d::FadeOut() {
  if (!activeSelf()) return;
  tween::kill(*BG);
  // Late, so that the sky does not show through both stages at once.
  tween::fade(*BG, 0, fadeTime).ease(Ease::InQuad).onComplete([this] { setActive(false); });
}

void Tree3d::PassButterfliesToNextTree(Tree3d& next) {
  for (Node* butterfly : butterflyFather->children())
    butterfly->setParent(*next.butterflyFather, Keep::Local);
  // The butterflies still target perches of this stage until the next one's `CheckFreeSlots` runs.
  next.butterFlies = std::exchange(butterFlies, {});
  next.newOne = std::exchange(newOne, {});
  for (Slot3d* slot : slots) slot->IsFree = true;
  freeSlots = slots;
}

void Tree3d::CheckFreeSlots() {
  for (ButterFly3d* butterfly : butterFlies) {
    if (!butterfly->_targetSlot) continue;  // A newborn.
    for (Slot3d* slot : slots) {
      if (!atSamePlace(*slot, *butterfly->_targetSlot)) continue;
      slot->IsFree = false;
      butterfly->_targetSlot = slot;
    }
  }
  freeSlots = slots;
  std::erase_if(freeSlots, [](const Slot3d* slot) { return !slot->IsFree; });
}

Slot3d& Tree3d::FindFreeSlot() {
  // Ensures that the random pick has at least one perch to choose from.
  if (freeSlots.empty()) addSpareSlot();
  Slot3d* slot = world().random.pick(freeSlots);
  std::erase(freeSlots, slot);
  return *slot;
}

void Tree3d::addSpareSlot() {
  engine::Random& random = world().random;
  const bool right = random.chance(0.5f);
  const float x = right ? random.range(9.f, 11.f) : random.range(-11.f, -9.f);
  const float y = right ? random.range(-3.f, 0.f) : random.range(0.f, 10.f);
  Slot3d& slot = slotPre.copyInto(node());
  slot.node().setLocalPosition({x, y, fatherBase->trashSlots.at(right ? 1 : 0)->node().z});
  // It joins both lists, so it can be used again like the other perches once given back.
  slots.push_back(&slot);
  freeSlots.push_back(&slot);
}

void Tree3d::giveBack(Slot3d& slot) {
  slot.IsFree = true;
  freeSlots.push_back(&slot);
}

ButterFly3d& Tree3d::addButterfly(int kind) {
  ButterFly3d& added = butterFlyPre.copyInto(*butterflyFather);
  added.scene = fatherBase;
  added.figure->show(fatherBase->sceneID, kind);
  butterFlies.push_back(&added);
  return added;
}

void Tree3d::CreateButterFly(int id, int kind, int level, const std::string& name) {
  addButterfly(kind).InitButterFly(FindFreeSlot(), id, level, name);
}

void Tree3d::CreateNewButterFly(int id, int kind, int level, const std::string& name, Vec3 position) {
  newOne = &addButterfly(kind);
  newOne->BeNewCreated(id, level, name, position);
}

void Tree3d::RemoveButterById(int id) {
  // Walks a copy, so that a removal from the list cannot upset the loop.
  for (ButterFly3d* butterfly : std::vector{butterFlies})
    if (butterfly->selfId == id) butterfly->RemoveSelf();
}

void Tree3d::FreezeButterFlies() {
  // Ends a held press, so that it does not go on counting when the scene shows again.
  PointUp();
  for (ButterFly3d* butterfly : butterFlies) butterfly->Recover();
}

void Tree3d::ActiviteButterFlies() {
  for (ButterFly3d* butterfly : butterFlies) butterfly->Restart();
}

void Tree3d::update() {
  // An empty list must stop here, as `ResetInterval` divides by its size.
  if (!fatherBase->isShow || butterFlies.empty()) return;
  timeLongPress();
  // The idle life only adorns, and waits while a dialog covers it.
  if (world().state<engine::Cover>().holds(node())) return;
  interval -= world().time.delta;
  if (interval > 0) return;
  ResetInterval();
  ChangeButterflyState();
}

// More butterflies mean shorter pauses: ten give 5 / 10 = 0.5 seconds.
void Tree3d::ResetInterval() { interval = intervalRate / static_cast<float>(butterFlies.size()); }

ButterFly3d* Tree3d::FindFreeButterfly() const {
  // Picks can repeat, so null does not prove that none is at rest.
  for (std::size_t tries = butterFlies.size(); tries > 0; --tries)
    if (ButterFly3d* butterfly = world().random.pick(butterFlies); butterfly->atRest()) return butterfly;
  return nullptr;
}

void Tree3d::ChangeButterflyState() {
  ButterFly3d* butterfly = FindFreeButterfly();
  if (!butterfly) return;
  if (world().random.range(0, 10) < flyStateRate) butterfly->GoFly();
  else butterfly->ChangeState();
}

void Tree3d::PointDown() {
  longPressTime = 0;
  isLongPress = true;
}

void Tree3d::timeLongPress() {
  if (!isLongPress) return;
  longPressTime += world().time.delta;
  if (longPressTime < longPressInterval) return;
  // Letting go first makes one press start one wave only.
  PointUp();
  startRoutine(DoAllButterGoFly());
}

Routine Tree3d::DoAllButterGoFly() {
  // The size is read anew after each wait, because the list may change between frames. Twenty
  // butterflies take about a second.
  for (std::size_t i = 0;; ++i) {
    co_await seconds(takeOffGap);
    if (i >= butterFlies.size()) co_return;
    if (butterFlies[i]->atRest()) butterFlies[i]->GoFly();
  }
}
