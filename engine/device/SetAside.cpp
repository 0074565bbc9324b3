#include "engine/device/SetAside.h"

#include <fmt/format.h>

#include <functional>

#include "engine/device/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The slot from 1 to `setAsideSlots` to fill: the first free one, or the last once the oldest has been
/// dropped and the others have moved down to make room.
int freeSlot(const std::function<bool(int)>& taken, const std::function<void(int from, int to)>& move) {
  for (int slot = 1; slot <= setAsideSlots; ++slot)
    if (!taken(slot)) return slot;
  for (int slot = 2; slot <= setAsideSlots; ++slot) move(slot, slot - 1);
  return setAsideSlots;
}

}  // namespace

std::string setAsideText(Store& store, std::string_view name, std::string_view text) {
  // The first keeps the name that a single slot had, so that what was kept before stays where it was.
  const auto keyOf = [name](int slot) {
    return slot == 1 ? std::string{name} : fmt::format("{}_{}", name, slot);
  };
  for (int slot = 1; slot <= setAsideSlots; ++slot)
    if (store.has(keyOf(slot)) && store.getString(keyOf(slot)) == text) return keyOf(slot);
  const int slot =
      freeSlot([&](int candidate) { return store.has(keyOf(candidate)); },
               [&](int from, int to) { store.setString(keyOf(to), store.getString(keyOf(from))); });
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
  const int slot = freeSlot([&](int candidate) { return fs::exists(nameOf(candidate)); },
                            [&](int from, int to) { moveWithCompanions(nameOf(from), nameOf(to)); });
  moveWithCompanions(file, nameOf(slot));
  return nameOf(slot);
}

}  // namespace engine
