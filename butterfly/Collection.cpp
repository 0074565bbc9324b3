/*
 * Gives each scene's butterflies one common shape. The collection holds references to the player
 * record's own fields, so erasing or repairing here changes the record itself.
 */
#include "butterfly/Collection.h"

#include "foundation/GameUser.h"
#include "shell/UIControl.h"

const std::string& butterflies::nameOf(int scene, int kind) {
  // The names of all scenes lie in one list, nine to a scene: kind 4 of scene 2 is entry 22.
  return ui().kindsOfName.at(kind + kinds * scene);
}

Collection Collection::of(int scene) {
  GameUser& u = user();
  if (scene <= 0)
    return {u.nextButterId, u.TreeLevel, u.butterflyId, u.butterflyKind, u.butterflyLevel, u.butterflyName};
  if (scene == 1)
    return {u.forestNextButterId,  u.forestTreelevel,      u.forestButterflyId,
            u.forestButterflyKind, u.forestButterflyLevel, u.forestButterflyName};
  return {u.gardenNextButterId,  u.gardenTreeLevel,      u.gardenButterflyId,
          u.gardenButterflyKind, u.gardenButterflyLevel, u.gardenButterflyName};
}

Collection Collection::open() { return of(user().butterActicity); }

void Collection::erase(int index) {
  ids.erase(ids.begin() + index);
  kinds.erase(kinds.begin() + index);
  levels.erase(levels.begin() + index);
  names.erase(names.begin() + index);
}

void Collection::repair() {
  const std::size_t readable = std::min(ids.size(), kinds.size());
  ids.resize(readable);
  kinds.resize(readable);
  levels.resize(readable);
  names.resize(readable);
  // Walking from the end keeps an erase from shifting entries still to be checked. The resizing
  // above comes first, because erase needs all four lists to reach the index.
  for (int i = size() - 1; i >= 0; --i) {
    levels[i] = std::clamp(levels[i], 0, butterflies::largest);
    if (kinds[i] < 0 || kinds[i] >= butterflies::kinds) erase(i);
  }
  treeLevel = std::clamp(treeLevel, 0, butterflies::fullTree);
}
