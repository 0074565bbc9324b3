#include "engine/device/SetAside.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "engine/device/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What the slots of one kind are kept in: a store's keys or a folder's files.
struct Slots {
  std::function<bool(int slot)> taken;
  std::function<void(int from, int to)> move;
  std::function<void(int slot)> drop;
};

/// The slot from 1 to `setAsideSlots` for a new piece, above every one taken, so that the numbers keep the
/// order of age even where one is missing (removed by hand, or never filled by a move that was cut short).
/// Once the last is taken, the oldest is dropped and the others move down in order to make room.
int freeSlot(const Slots& slots) {
  std::vector<int> taken;
  for (int slot = 1; slot <= setAsideSlots; ++slot)
    if (slots.taken(slot)) taken.push_back(slot);
  if (taken.empty() || taken.back() < setAsideSlots) return taken.empty() ? 1 : taken.back() + 1;
  if (std::ssize(taken) == setAsideSlots) {
    slots.drop(taken.front());
    taken.erase(taken.begin());
  }
  int next = 1;
  for (const int slot : taken) {
    if (slot != next) slots.move(slot, next);
    ++next;
  }
  return next;
}

}  // namespace

std::string setAsideText(Store& store, std::string_view name, std::string_view text) {
  // The first keeps the name that a single slot had, so that what was kept before stays where it was.
  const auto keyOf = [name](int slot) {
    return slot == 1 ? std::string{name} : fmt::format("{}_{}", name, slot);
  };
  for (int slot = 1; slot <= setAsideSlots; ++slot)
    if (store.has(keyOf(slot)) && store.getString(keyOf(slot)) == text) return keyOf(slot);
  const int slot = freeSlot({
      .taken = [&](int candidate) { return store.has(keyOf(candidate)); },
      .move =
          [&](int from, int to) {
            store.setString(keyOf(to), store.getString(keyOf(from)));
            store.erase(keyOf(from));
          },
      .drop = [&](int oldest) { store.erase(keyOf(oldest)); },
  });
  store.setString(keyOf(slot), text);
  return keyOf(slot);
}

fs::path moveFileAside(const fs::path& file, std::initializer_list<std::string_view> companions) {
  const auto nameOf = [&file](int slot) {
    return fs::path{fmt::format("{}.unreadable-{}", file.native(), slot)};
  };
  const auto moveWithCompanions = [&](const fs::path& from, const fs::path& to) {
    for (const std::string_view companion : companions) {
      const fs::path part = from.native() + std::string{companion};
      const fs::path target = to.native() + std::string{companion};
      if (fs::exists(part)) fs::rename(part, target);
      else fs::remove(target);  // It must not pass for the companion of what moves in.
    }
    fs::rename(from, to);
  };
  const auto drop = [&](const fs::path& kept) {
    for (const std::string_view companion : companions) fs::remove(kept.native() + std::string{companion});
    fs::remove(kept);
  };
  const int slot = freeSlot({
      .taken = [&](int candidate) { return fs::exists(nameOf(candidate)); },
      .move = [&](int from, int to) { moveWithCompanions(nameOf(from), nameOf(to)); },
      .drop = [&](int oldest) { drop(nameOf(oldest)); },
  });
  moveWithCompanions(file, nameOf(slot));
  return nameOf(slot);
}

}  // namespace engine
